#pragma once

#include "battle/RaidSimulation.h"

namespace Velmor::Tarrowind {

/// A raid by the campaign's rules: healers heal, clone strengthens, splinterblast hides, and no hero defends. No
/// screen plays it yet.
class GloomFiendAttackCompaign final : public RaidSimulation {
public:
    GloomFiendAttackCompaign();

    Sim::Loot GetlootedResources() const { return SumLoot(); }
    bool CanBattleGoOn() const { return !complete() && !timeUp() && IsAliveUnitsOnGrid() && IsAliveHeroesOnGrid(); }

private:
    void Step() override;
    void HandleBuilding(Building& building);
    void HandleMover(Mover& mover, bool heals);
};

} // namespace Velmor::Tarrowind
