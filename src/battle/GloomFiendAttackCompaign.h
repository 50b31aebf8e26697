#pragma once

#include "battle/RaidSimulation.h"

namespace Velmor::Tarrowind {

/// A raid by the campaign's rules: healers heal, clone strengthens, splinterblast hides, and no hero defends. No
/// screen plays it yet.
class GloomFiendAttackCompaign final : public RaidSimulation {
public:
    /// A gloomfiend that yields its share and all of its loot when it dies. None takes the field yet.
    struct GloomFiend : Mover {
        using Mover::Mover;

        double percentage = 0;
        Sim::Resources lootStorage;
        Sim::Resources looted;
        Sim::DoubleCallback dieCallback;

        void TakeDamage(float damage, double& battlePercentage);
    };

    GloomFiendAttackCompaign();

    Sim::Loot GetlootedResources() const { return SumLoot(); }
    bool CanBattleGoOn() const { return !complete() && !timeUp() && IsAliveUnitsOnGrid() && IsAliveHeroesOnGrid(); }

    void HandleBuilding(int32_t index, double deltaTime) override;
    /// A unit if it can, or else a hero; either draws a shot at once.
    bool FindTargetForBuilding(int32_t index);
    void HandleUnit(int32_t index, double deltaTime) override;
    void HandleHero(int32_t index, double deltaTime) override;

private:
    void Step() override;
    void HandleMover(Mover& mover, bool heals, double deltaTime);
};

} // namespace Velmor::Tarrowind
