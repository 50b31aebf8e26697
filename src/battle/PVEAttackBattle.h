#pragma once

#include "battle/ArmySimulation.h"

namespace Velmor::Tarrowind {

/// The player's army against the gloomfiends of a campaign area. Buildings are scenery, and there is no time limit.
class PVEAttackBattle final : public ArmySimulation {
public:
    PVEAttackBattle();

    void Initialize(std::vector<Building> buildings, int32_t compaignNo);

    /// By the time its `die` callback runs, its share is in `percentage()`, unless the battle has ended.
    void AddGloomfiend(std::shared_ptr<const Data::GloomFiend> gloomfiend, int32_t x, int32_t y,
                       Sim::MoverCallbacks callbacks = {});

    int32_t gloomfiendsDeployed() const { return static_cast<int32_t>(gloomFiends().size()); }
    bool IsAliveGloomfiendsOnGrid() const { return IsAnyAlive(gloomFiends()); }

    void removeAllGloomFiends() { KillAll(_field.gloomFiends); }
    /// Heroes stay.
    void removeAllUnits() { KillAll(_field.units); }

private:
    void Step() override;
    void EnterTroops(std::vector<Mover>& troops, TargetType kind);
    void AlertTroops();
    void HandleHouse(Building& house);
};

} // namespace Velmor::Tarrowind
