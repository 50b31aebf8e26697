/*
 * Holds the parts of a battle that do not depend on its kind: the order of work in a frame, the
 * way of a deployment onto the field, and single rules that can be asked by index. Queue checks
 * and places a mover and leaves it in `_waiting`; Enter later moves it into its list on the field,
 * so lists do not grow while movers take their turns. The single rules look their mover up through
 * At and hand it, with the field, to a short-lived Raider or Router.
 */
#include "battle/Simulation.h"

#include "battle/behaviour/Raider.h"
#include "battle/behaviour/Turret.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Velmor::Tarrowind {

namespace {

// Shifts a home cell by the grid's offset. The coordinates are capped first, because signed
// overflow is undefined: the largest int32_t comes out as itself instead of wrapping round.
Sim::BattleVector2Int ToBattleCell(int32_t x, int32_t y) {
    constexpr int32_t largest = std::numeric_limits<int32_t>::max() - Data::battleGridOffset;
    return {std::min(x, largest) + Data::battleGridOffset, std::min(y, largest) + Data::battleGridOffset};
}

} // namespace

// The count goes up last, so during a frame frameCount() still gives the number of frames finished
// before it. ReplayFrame relies on this when it looks for frameCount() + 1.
void Simulation::ExecuteFrame() {
    Step();
    _field.MoveProjectiles();
    ++_frameCount;
}

void Simulation::AddHero(std::shared_ptr<const Data::Hero> hero, int32_t x, int32_t y, Sim::MoverCallbacks callbacks) {
    if (hero)
        Queue(Mover(std::move(hero)), x, y, std::move(callbacks));
}

// Searches by id, not by index. The pointer leads into the list itself, so it must not be kept
// once the list can grow, which happens in Enter.
const Sim::Mover* Simulation::FindMover(TargetType kind, int64_t id) const {
    const std::span<const Mover> list = movers(kind);
    const auto found = std::ranges::find(list, id, &Mover::id);
    return found == list.end() ? nullptr : &*found;
}

const Sim::Building* Simulation::FindBuilding(int64_t databaseID) const {
    const auto found = std::ranges::find(_field.buildings, databaseID, &Building::id);
    return found == _field.buildings.end() ? nullptr : &*found;
}

bool Simulation::IsInRange(int32_t index, int32_t buildingIndex, TargetType kind) {
    return buildingIndex >= 0 && buildingIndex < std::ssize(_field.buildings) &&
           Sim::Turret(_field, _field.buildings[buildingIndex]).IsInRange(_field.Find(kind, index));
}

// The mover is looked up first, so a wrong mover index throws even if the building index is wrong
// too.
bool Simulation::IsBuildingInRange(int32_t index, int32_t buildingIndex, TargetType kind) const {
    const Mover& mover = At(kind, index);
    return buildingIndex >= 0 && buildingIndex < std::ssize(_field.buildings) &&
           _field.buildings[buildingIndex].footprint.IsWithin(mover.stats.attackRange, mover.position);
}

void Simulation::FindTargets(int32_t index, Data::TargetPriority priority, TargetType kind) {
    Sim::Raider(_field, At(kind, index)).FindTargets(priority);
}

void Simulation::AssignTarget(int32_t index, const Sim::Targets& targets, TargetType kind, bool wallsPriority) {
    Sim::Raider(_field, At(kind, index)).AssignTarget(targets, wallsPriority);
}

std::optional<Sim::Route> Simulation::GetPathToBuilding(int32_t buildingIndex, int32_t index, TargetType kind) {
    return Sim::Router(_field, At(kind, index)).GetPathToBuilding(buildingIndex);
}

std::optional<Sim::Route> Simulation::GetPathToWall(int32_t index, Sim::Targets targets, TargetType kind) {
    return Sim::Router(_field, At(kind, index)).GetPathToWall(std::move(targets));
}

const Sim::Mover& Simulation::At(TargetType kind, int32_t index) const {
    const Mover* mover = _field.Find(kind, index);
    if (!mover)
        throw std::out_of_range("Nobody on the field has the index " + std::to_string(index));
    return *mover;
}

// Borrows the check and the throw of the const overload. Casting const away is well defined here,
// since this object is not const.
Sim::Mover& Simulation::At(TargetType kind, int32_t index) {
    return const_cast<Mover&>(std::as_const(*this).At(kind, index));
}

bool Simulation::Reaches(const Mover& mover, TargetType kind, int32_t index) const {
    const Mover* other = _field.Find(kind, index);
    return other && mover.Reaches(*other);
}

// At cannot throw here: Reaches has already found somebody at that index.
bool Simulation::ReachesLiving(const Mover& mover, TargetType kind, int32_t index) const {
    return Reaches(mover, kind, index) && At(kind, index).alive();
}

// An index that names nobody in the list gives false, just as a living target does.
bool Simulation::IsTargetDeadAmong(const Mover& mover, TargetType kind) const {
    const Mover* target = _field.Find(kind, mover.target);
    return target && !target->alive();
}

bool Simulation::IsAnyAlive(std::span<const Mover> movers) {
    return std::ranges::any_of(movers, &Mover::alive);
}

// Looks at standing buildings only. A cell outside the grid is not turned down here; that is left
// to DeploymentPosition.
bool Simulation::IsClear(int32_t x, int32_t y) const {
    return std::ranges::none_of(_field.buildings, [cell = ToBattleCell(x, y)](const Building& building) {
        return building.alive() && building.footprint.Contains(cell);
    });
}

std::optional<Sim::BattleVector2> Simulation::DeploymentPosition(int32_t x, int32_t y) const {
    const BattleVector2Int cell = ToBattleCell(x, y);
    if (_end || !_field.terrain.Contains(cell))
        return std::nullopt;
    return Sim::GridToWorldPosition(cell);
}

// The end and the grid are checked now and not again in Enter, so a mover queued before the end
// still enters if another frame lets it.
void Simulation::Queue(Mover mover, int32_t x, int32_t y, Sim::MoverCallbacks callbacks) {
    const std::optional<BattleVector2> position = DeploymentPosition(x, y);
    if (!position)
        return;
    mover.position = *position;
    mover.health = mover.stats.health;
    mover.callbacks = std::move(callbacks);
    _waiting.push_back(std::move(mover));
}

void Simulation::Enter(std::vector<Mover>& list, TargetType kind) {
    // By index, since a callback may queue more.
    for (auto index = std::ssize(_waiting) - 1; index >= 0; --index) {
        // Going backwards, an erasure shifts only entries already visited. With hero A, unit B and
        // hero C waiting, entering heroes takes C, skips B and takes A, which leaves B. Whatever a
        // callback queues lands behind the index and waits for the next call.
        if (_waiting[index].kind != kind)
            continue;
        const Mover& mover = list.emplace_back(std::move(_waiting[index]));
        _waiting.erase(_waiting.begin() + index);
        // Raised after the erasure, since the callback may queue and so reallocate `_waiting`. The
        // reference is into `list`, which Queue does not touch.
        Sim::Raise(mover.callbacks.spawned, mover.id);
    }
}

void Simulation::StepHeroes() {
    ForEachAlive(_field.heroes, [this](int32_t index) { HandleHero(index, Sim::frameTime); });
}

void Simulation::KillAll(std::span<Mover> movers) {
    for (Mover& mover : movers)
        mover.TakeDamage(mover.health);
}

} // namespace Velmor::Tarrowind
