#pragma once

#include "battle/field/Callbacks.h"
#include "battle/field/Walk.h"
#include "data/Forward.h"

#include <optional>

namespace Velmor::Tarrowind::Sim {

/// The combat values that the records of units, heroes and gloomfiends have in common.
struct Stats {
    Data::MoveType movement{};
    Data::TargetPriority priority{};
    float health = 0;
    float moveSpeed = 0;
    float attackSpeed = 0; ///< Seconds between attacks.
    float attackRange = 0;
    float damage = 0;
    float splashRange = 0;
    float rangedSpeed = 0;
    float priorityMultiplier = 0;
};

/// A unit, a hero or a gloomfiend. What it does with its frame is up to a behaviour.
struct Mover {
    explicit Mover(std::shared_ptr<const Data::Unit> record);
    explicit Mover(std::shared_ptr<const Data::Hero> record, TargetType heroKind = TargetType::hero);
    explicit Mover(std::shared_ptr<const Data::GloomFiend> record);

    float health = 0;
    BattleVector2 position;
    Stats stats;
    std::optional<Walk> path;
    int64_t id = 0; ///< Its name in callbacks.
    TargetType kind = TargetType::unit;

    TargetType targetType = TargetType::unit;
    int32_t target = -1;     ///< An index into the list that `targetType` names.
    int32_t mainTarget = -1; ///< The building behind the last wall that it set out to break.
    double attackTimer = 0;
    bool moving = false;
    bool hasRandomPath = false;    ///< A defending hero is wandering.
    bool isTargetBuilding = false; ///< In a campaign area: it arrived after the gloomfiends. See `Skirmisher`.

    // The one of these that suits `kind` is set.
    std::shared_ptr<const Data::Unit> unit;
    std::shared_ptr<const Data::Hero> hero;
    std::shared_ptr<const Data::GloomFiend> gloomFiend;

    MoverCallbacks callbacks;

    bool alive() const { return health > 0; }
    bool wounded() const { return alive() && health < stats.health; }
    bool airborne() const { return stats.movement == Data::MoveType::fly; }
    bool hidden() const { return stats.movement == Data::MoveType::underground && path; }
    bool hasTarget() const { return target >= 0; }
    bool isTargerBuilding() const { return targetType == TargetType::building; }
    bool isTargetUnit() const { return targetType == TargetType::unit; }
    /// One of the troops that a player commands, rather than a gloomfiend or an opponent's hero.
    bool isTroop() const { return kind == TargetType::unit || kind == TargetType::hero; }
    BattleVector2Int cell() const { return WorldToGridPosition(position); }
    BattleVector2 positionOnGrid() const { return ToHomeGrid(position); }

    bool Reaches(const Mover& other) const { return Distance(other.position, position) <= stats.attackRange; }

    /// Troops come to a new target ready to strike; the others carry their timer over.
    void AssignTarget(TargetType type, int32_t index, std::optional<Path> way);
    void AssignHealerTarget(int32_t index);
    void AssignRandomPoint(Path way);
    /// Leaves the target as it is.
    void AssignPath(Path way);
    void DropTarget();
    void Stop();

    /// Follows the path for up to `deltaTime`, and answers the time left over.
    double Advance(double deltaTime, float speed);
    /// Ends the walk if it has come to the path's last cell.
    bool Arrive();

    void TakeDamage(float damage);
    void Heal(float amount);
};

} // namespace Velmor::Tarrowind::Sim
