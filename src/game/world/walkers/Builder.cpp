/*
 * Drives a builder through a cycle of timed steps: from its cabin to a construction, from point to
 * point there, and home again. Each walk ends in a callback that schedules or runs the next step,
 * so the cycle goes on until something halts it. While the builder is assigned, targetBuilding is
 * the construction; otherwise it is the cabin, and that decides whose flag may be cleared. Once
 * the attack flag is set, the methods that start work or send it home return at once.
 */
#include "game/world/walkers/Builder.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "game/world/building/Building.h"
#include "game/world/grid/BuildGrid.h"
#include "game/world/walkers/BuilderManager.h"

namespace Velmor::Tarrowind {
namespace {

constexpr float secondsBeforeWork = 1;
constexpr float secondsAtEachPoint = 5;
constexpr float fleeingHaste = 2;

} // namespace

REGISTER_COMPONENT(Builder);

void Builder::Describe(Fields& fields) {
    Walker::Describe(fields);
    fields.Add(FIELDS(_moveSpeed, _constructionSpeed, _workEffect));
}

void Builder::OnCreate() {
    Walker::OnCreate();
    Initialize();
}

// An idle builder has its cabin as target, and the cabin's flag may belong to another builder at
// work on it. It is therefore cleared only when this one is assigned.
void Builder::OnDestroy() {
    if (builderAssigned && targetBuilding)
        targetBuilding->builderAssigned = false;
    if (const auto manager = BuilderManager::instanse())
        std::erase(manager->currentBuilders, this);
}

void Builder::Initialize() {
    BuildGrid::instanse()->setBuilder(this);
    targetBuilding = BuildGrid::instanse()->updateBuilderHutPos(*this);
    DrawOffset();
    object().SetWorldPosition(builderHutPos);
    Show(false);
}

std::vector<Vec2> Builder::GetPath() const {
    return PathBetween(position(), targetBuilding->position());
}

void Builder::getConstructBuilding(bool buildingPosChange) {
    if (attack || !targetBuilding)
        return;
    Halt();
    // Only a builder that has gone indoors starts from the cabin. One that is still out, or whose
    // construction was moved, sets off from where it stands.
    if (!buildingPosChange && _constructionCompleted && BuildGrid::instanse()->updateBuilderHutPos(*this))
        object().SetWorldPosition(builderHutPos);

    _constructionCompleted = false;
    positionTarget = targetBuilding->position();
    // The work state must be off and the figure visible before the walk begins.
    SetWorking(false);
    Show(true);
    Walk(GetPath(), _moveSpeed, [this] {
        SetLookDirection(targetPosition());
        // Work at a new construction begins with the first point.
        _waypointNo = 0;
        ScheduleStep(secondsBeforeWork, [this] { ConstructionStarted(); });
    });
    // This comes after Walk, which sets `moving`; the animation's prefix and speed depend on it.
    SetLookDirection(targetPosition());
}

// Repeats itself: walk to a point, work there for 5 seconds, then call this again.
void Builder::ConstructionStarted() {
    StopWalk();
    if (attack)
        return;
    // The building may have gone since the step was scheduled.
    if (!targetBuilding)
        return Release();

    positionTarget = NextWorkPoint();
    SetWorking(false);
    Show(true);
    Walk(MakePath(targetPosition()), _moveSpeed, [this] {
        SetWorking(true);
        SetLookDirection(targetPosition());
        ScheduleStep(secondsAtEachPoint, [this] { ConstructionStarted(); });
    });
}

/// Up the list of points and down again, without stopping twice at either end.
Vec2 Builder::NextWorkPoint() {
    const std::vector<Vec2> points = targetBuilding->constructionPoints();
    // A single point would make the round below 0, and the remainder of a division by zero is
    // undefined.
    if (points.size() < 2)
        return points.empty() ? targetBuilding->position() : points.front();
    const size_t round = 2 * (points.size() - 1);
    // Four points make a round of 6, in which the steps 0 to 5 visit points 0, 1, 2, 3, 2, 1.
    const size_t step = _waypointNo++ % round;
    return points[std::min(step, round - step)];
}

// The flags must change before the last call, since ConstructionCompleted does nothing for an
// assigned builder or for one that is neither out nor told of a moved cabin.
void Builder::Release() {
    if (targetBuilding)
        targetBuilding->builderAssigned = false;
    builderAssigned = false;
    targetBuilding = nullptr;
    alreadyinPath = true;
    ConstructionCompleted(false);
}

void Builder::ConstructionCompleted(bool hutPositionChanged) {
    if (builderAssigned || attack || !(hutPositionChanged || alreadyinPath))
        return;
    Halt();
    SetWorking(false);
    targetBuilding = BuildGrid::instanse()->updateBuilderHutPos(*this);
    // Without a cabin there is nowhere to walk to, so it vanishes on the spot.
    if (!targetBuilding)
        return GoIndoors();

    SetBuilderHutPos();
    Walk(GetPath(), _moveSpeed, [this] { GoIndoors(); });
    SetLookDirection(targetPosition());
}

void Builder::GoIndoors() {
    // Halt does not touch `moving`, so it is cleared here for the case in which no walk home took
    // place.
    moving = false;
    SetLookDirection(targetPosition());
    Show(false);
    alreadyinPath = false;
    // The next construction may now place it at its cabin before it sets off.
    _constructionCompleted = true;
}

void Builder::Attack() {
    // A pending step would otherwise send it back to work in the middle of the flight.
    Halt();
    SetWorking(false);
    SetCurrentTownHallPos();
    attack = true;
    // The path is a single point, so it runs in a straight line without the path-finder.
    Walk(MakePath(targetPosition()), fleeingHaste * _constructionSpeed, [this] { Show(false); });
}

void Builder::SetWorking(bool working) {
    _isConstructing = working;
    _workEffect->SetActive(working);
}

void Builder::WayPointReached(int waypoint) {
    // True from the first waypoint with a point after it, so an empty path does not count as being
    // out.
    alreadyinPath |= isLeadingTo(waypoint);
    Walker::WayPointReached(waypoint);
}

void Builder::SetLookDirection(Vec2 target, bool isJump) {
    // Standing idle leaves the last speed in place.
    if (moving || _isConstructing)
        animator().speed = moving ? _moveSpeed : _constructionSpeed;
    Walker::SetLookDirection(target, isJump);
}

std::string_view Builder::GetAnimationStatePrefix(bool) const {
    // With an empty prefix the state's name is the direction alone.
    return moving ? "Builder_Move_" : _isConstructing ? "Builder_Construction_" : "";
}

} // namespace Velmor::Tarrowind
