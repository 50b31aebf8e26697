#pragma once

#include "battle/field/Building.h"
#include "battle/field/Mover.h"
#include "battle/field/Projectile.h"
#include "battle/field/Score.h"
#include "battle/field/Spell.h"
#include "battle/field/Terrain.h"

namespace Velmor::Tarrowind::Sim {

/// The time that one frame simulates. Widened from a float, it is a hair over 0.05, and timers count on that hair.
inline constexpr double frameTime = static_cast<double>(Data::battleFrameRate);

/// The rules of the field that differ between the simulations.
struct FieldRules {
    /// The spell that adds speed and damage, wherever it was cast.
    std::optional<Data::SpellID> bonusSpell;
    /// Otherwise only buildings that hold loot report damage.
    bool reportsEveryBuildingHit = false;
    /// In the choice of a target. For the damage multiplier it always is one.
    bool bunkerIsDefence = false;
};

/// Everything that stands, walks or flies in a battle, and what happens when something is hit. Nothing ever leaves the
/// lists of buildings, movers and spells, so an index lasts for the whole battle.
class Field {
public:
    explicit Field(FieldRules fieldRules) : rules(fieldRules) {}

    const FieldRules rules;
    Terrain terrain;
    std::vector<Building> buildings;
    std::vector<Mover> units;
    std::vector<Mover> heroes;
    std::vector<Mover> opHeroes;
    std::vector<Mover> gloomFiends;
    std::vector<Spell> spells;
    std::vector<Projectile> projectiles;
    Score score;
    BuildingCallbacks buildingCallbacks;
    ProjectileCallback projectileCallback;

    /// Sets buildings down as scenery, without health, on clear ground. Those without a record are left out.
    void Lay(std::vector<Building> placed, int32_t gridSize);
    /// Makes the scenery real: it gets its health and blocks its cells.
    void RaiseBuildings();

    /// The indices of the standing buildings that are worth attacking for their own sake, which walls are not.
    std::span<const int32_t> standingTargets() const { return _standingTargets; }
    /// Empty for `TargetType::building`.
    std::span<const Mover> movers(TargetType kind) const;
    std::span<Mover> movers(TargetType kind);
    /// Null for an index outside the list.
    const Mover* Find(TargetType kind, int32_t index) const;
    BattleVector2 PositionOf(TargetType type, int32_t index) const;
    int64_t IdOf(TargetType type, int32_t index) const;
    /// False also for a mover without a target.
    bool IsTargetAlive(const Mover& mover) const;
    /// The index of the standing wall on a cell of the grid, or -1.
    int32_t WallAt(BattleVector2Int cell) const;

    int32_t projectileCount() const { return _projectileCount; }
    float GetMoveSpeed(const Mover& mover) const;
    float GetDamage(const Mover& mover) const;

    void Apply(const Hit& hit);
    void Fire(const Hit& hit, BattleVector2 from, float speed);
    void MoveProjectiles();

private:
    /// `value`, plus `bonus(rules of the spell)` for each bonus spell that is active.
    float WithBonus(float value, auto bonus) const;
    void Damage(Building& building, float damage);
    void Destroy(Building& building);

    std::vector<int32_t> _standingTargets;
    int32_t _projectileCount = 0;
};

} // namespace Velmor::Tarrowind::Sim
