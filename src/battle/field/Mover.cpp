/*
 * Builds a mover from one of three kinds of record and carries out the changes of state that a
 * behaviour asks for. The Assign methods give it a target, a path or both; `Advance` then moves
 * the position along the path, and `Arrive` ends the walk at its last cell. Both of these read
 * `path` unchecked, so it must be set when they are called. `Stop` clears it.
 */
#include "battle/field/Mover.h"

#include "data/PlayerRecords.h"

#include <algorithm>

namespace Velmor::Tarrowind::Sim {

namespace {

constexpr float arrivalTolerance = 0.05f * Data::gridCellSize;

Stats StatsOf(const auto& record, float rangedSpeed) {
    return {.movement = record.movement,
            .priority = record.priority,
            .health = static_cast<float>(record.health),
            .moveSpeed = record.moveSpeed,
            .attackSpeed = record.attackSpeed,
            .attackRange = record.attackRange,
            .damage = record.damage,
            .splashRange = record.splashRange,
            .rangedSpeed = rangedSpeed,
            .priorityMultiplier = record.priorityMultiplier};
}

} // namespace

// Members are initialised in the order of their declaration, so the record is read for `stats` and
// `id` before it is moved into its own member, which must stay declared after them.
Mover::Mover(std::shared_ptr<const Data::Unit> record)
    : stats(StatsOf(*record, record->rangedSpeed)), id(record->databaseID), unit(std::move(record)) {}

Mover::Mover(std::shared_ptr<const Data::Hero> record, TargetType heroKind)
    : stats(StatsOf(*record, record->rangedSpeed)), id(record->databaseID), kind(heroKind), hero(std::move(record)) {}

Mover::Mover(std::shared_ptr<const Data::GloomFiend> record)
    : stats(StatsOf(*record, record->projectileSpeed)), id(record->id), kind(TargetType::gloomFiend),
      gloomFiend(std::move(record)) {}

void Mover::AssignTarget(TargetType type, int32_t index, std::optional<Path> way) {
    targetType = type;
    target = index;
    hasRandomPath = false;
    if (way)
        path.emplace(std::move(*way), stats.moveSpeed);
    else
        path.reset();
    if (isTroop())
        attackTimer = static_cast<double>(stats.attackSpeed);
    Raise(callbacks.target, id);
}

// Unlike `AssignTarget`, this leaves the path alone and raises no callback.
void Mover::AssignHealerTarget(int32_t index) {
    targetType = kind;
    target = index;
    attackTimer = static_cast<double>(stats.attackSpeed);
}

void Mover::AssignRandomPoint(Path way) {
    path.emplace(std::move(way), stats.moveSpeed);
    hasRandomPath = true;
}

void Mover::AssignPath(Path way) {
    path.emplace(std::move(way), stats.moveSpeed);
    attackTimer = static_cast<double>(stats.attackSpeed);
}

// Keeps the path, whereas `Stop` drops the path and keeps the target.
void Mover::DropTarget() {
    moving = false;
    target = -1;
}

void Mover::Stop() {
    moving = false;
    hasRandomPath = false;
    path.reset();
}

double Mover::Advance(double deltaTime, float speed) {
    // The walk was timed at `stats.moveSpeed`, so another speed becomes a ratio to it: 3 against 2
    // gives 1.5. Equal speeds skip the division, which for two zeros would give NaN.
    const double pace =
        speed == stats.moveSpeed ? 1 : static_cast<double>(speed) / static_cast<double>(stats.moveSpeed);
    const double left = path->Advance(deltaTime, pace);
    position = path->position();
    moving = true;
    return left;
}

bool Mover::Arrive() {
    const BattleVector2 destination = GridToWorldPosition(path->destination());
    const bool arrived = Distance(position, destination) <= arrivalTolerance;
    if (arrived) {
        position = destination;
        Stop();
    }
    return arrived;
}

void Mover::TakeDamage(float damage) {
    if (!alive())
        return;
    // The callback gets the full blow, even beyond the health left: 25 against 10 reports 25, and
    // health then ends at 0 rather than -15.
    health -= damage;
    Raise(callbacks.damage, id, damage);
    if (alive())
        return;
    health = 0;
    Raise(callbacks.die, id);
}

void Mover::Heal(float amount) {
    if (amount <= 0 || !alive())
        return;
    // Health stops at its maximum but the callback gets the whole amount: 95 of 100 healed by 20
    // becomes 100 and reports 20.
    health = std::min(health + amount, stats.health);
    Raise(callbacks.heal, id, amount);
}

} // namespace Velmor::Tarrowind::Sim
