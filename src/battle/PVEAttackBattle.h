#pragma once

#include "battle/ArmySimulation.h"
#include "battle/behaviour/Skirmisher.h"

namespace Velmor::Tarrowind {

/// The player's army against the gloomfiends of a campaign area. Buildings are scenery, and there is no time limit.
class PVEAttackBattle final : public ArmySimulation {
public:
    PVEAttackBattle();

    void Initialize(std::vector<Building> buildings, int32_t compaignNo);

    /// By the time its `die` callback runs, its share is in `percentage()`, unless the battle has ended.
    void AddGloomfiend(std::shared_ptr<const Data::GloomFiend> gloomfiend, int32_t x, int32_t y,
                       Sim::MoverCallbacks callbacks = {});

    std::span<const Mover> gloomfiends() const { return gloomFiends(); }
    int32_t gloomfiendsDeployed() const { return static_cast<int32_t>(gloomFiends().size()); }
    bool IsAliveGloomfiendsOnGrid() const { return IsAnyAlive(gloomFiends()); }

    void removeAllGloomFiends() { KillAll(_field.gloomFiends); }
    /// Heroes stay.
    void removeAllUnits() { KillAll(_field.units); }

    /// A house notices the army once, and nothing comes of it.
    void HandleBuilding(int32_t index, double deltaTime) override;
    bool FindTargetForBuilding(int32_t index);

    // Gloomfiends. A search answers an index, or -1 for nobody.
    void HandleGloomFiend(int32_t index, double deltaTime) { Fiend(index).Step(deltaTime); }
    bool FindTargetsForGloomfiend(int32_t index) { return Fiend(index).FindTarget(); }
    int32_t NearestUnit(int32_t index) { return Fiend(index).NearestEnemy(TargetType::unit); }
    int32_t NearestHero(int32_t index) { return Fiend(index).NearestEnemy(TargetType::hero); }
    int32_t IsAnyUnitInRangeForGloomfiend(int32_t index) { return Fiend(index).FirstInReach(TargetType::unit); }
    int32_t IsAnyHeroInRangeForGloomfiend(int32_t index) { return Fiend(index).FirstInReach(TargetType::hero); }
    /// `unitIndex` counts in the list of the gloomfiend's own target, be that units or heroes.
    bool IsUnitInRangeForGloomfiend(int32_t gloomfiendIndex, int32_t unitIndex) const;
    bool checkTargetHealth(bool isUnit, int32_t index) const;
    std::optional<Path> GetPathForGloomfiendToUnit(int32_t gloomfiendIndex, int32_t index, TargetType kind);
    float GetGloomfiendMoveSpeed(int32_t index) const { return GetMoveSpeed(index, TargetType::gloomFiend); }
    float GetGloomfiendDamage(int32_t index) const { return GetDamage(index, TargetType::gloomFiend); }

    // Units and heroes.
    void HandleUnit(int32_t index, double deltaTime) override;
    void HandleHero(int32_t index, double deltaTime) override;
    bool FindTargetForUnit(int32_t index, TargetType kind) { return Fighter(kind, index).FindTarget(); }
    int32_t NearestGloomFiend(int32_t index, TargetType kind);
    int32_t IsAnyGloomfiendInRangeForUnit(int32_t index, TargetType kind);
    bool IsGloomfiendInRangeForUnit(int32_t index, int32_t gloomfiendIndex, TargetType kind) const;
    bool checkGloomfiendIsMoved(int32_t index) { return Fighter(TargetType::unit, index).HasQuarryMoved(); }
    bool checkGloomfiendIsMovedForHero(int32_t index) { return Fighter(TargetType::hero, index).HasQuarryMoved(); }
    std::optional<Path> GetPathForUnitToGloomfiend(int32_t gloomfiendIndex, int32_t index, TargetType kind);
    /// The gloomfiend house whose corner is nearest, the earliest among equals.
    int32_t NearestBuilding(int32_t index, TargetType kind) const;
    bool FindPathForUnitForNearestBuilding(int32_t index, TargetType kind);

private:
    void Step() override;
    void EnterTroops(std::vector<Mover>& troops, TargetType kind);
    void AlertTroops();
    Sim::Skirmisher Fighter(TargetType kind, int32_t index);
    Sim::Skirmisher Fiend(int32_t index) { return Fighter(TargetType::gloomFiend, index); }

    std::vector<int32_t> _gloomfiendBuildings; ///< The indices of the houses.
};

} // namespace Velmor::Tarrowind
