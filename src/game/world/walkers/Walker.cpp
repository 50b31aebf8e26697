/*
 * Gives walkers their movement, their timed steps and their animation by direction. Walk hands a
 * path to a tween, which reports each waypoint so that the figure can turn, and calls back on
 * arrival. Derived classes chain their behaviour from these callbacks and from ScheduleStep. The
 * tween and the pending step are separate tasks: a new walk replaces only the walk, a new step
 * only the step, and Halt ends both.
 */
#include "game/world/walkers/Walker.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/flow/Tweens.h"
#include "engine/scene/Fields.h"
#include "game/world/grid/BuildGrid.h"
#include "game/world/walkers/AStarPathfinder.h"

namespace Velmor::Tarrowind {
namespace {

/// In cells.
constexpr float widestOffset = 0.45f;

} // namespace

void Walker::Describe(Fields& fields) {
    fields.Add(FIELDS(_baseTransform, _animator));
    fields.Optional(FIELDS(_moveEffect));
}

void Walker::OnCreate() {
    if (_moveEffect)
        _moveEffect->SetActive(false);
}

void Walker::SetLookDirection(Vec2 target, bool isJump) {
    PlayAnimationBasedOnDirection(DirectionOf(target - position()), GetAnimationStatePrefix(isJump));
}

void Walker::PlayAnimationBasedOnDirection(Direction direction, std::string_view statePrefix) {
    _animator->Play(StateName(statePrefix, direction));
}

std::string Walker::StateName(std::string_view prefix, Direction direction) {
    // The direction's value is used as an index, so the names must be in the order of the
    // enumerators.
    return std::string(prefix).append(Data::namesOf<Direction>.at(static_cast<size_t>(direction)));
}

void Walker::WayPointReached(int waypoint) {
    // Waypoint n leads to point n of the path. With 3 points, waypoints 0 to 2 turn the figure,
    // and waypoint 3 is the end and has nothing to face.
    if (isLeadingTo(waypoint))
        SetLookDirection(_pos[static_cast<size_t>(waypoint)]);
}

std::vector<Vec2> Walker::PathBetween(Vec2 from, Vec2 to) {
    const BuildGrid& grid = *BuildGrid::instanse();
    std::vector<Vec2> path;
    // The path starts with the cell after the one at `from` and is empty when the path-finder
    // finds no way.
    for (const Vec2i cell : grid.pathFinder().FindPath(grid.WorldToCell(from), grid.WorldToCell(to)))
        path.push_back(grid.CellToWorld(cell));
    return path;
}

void Walker::DrawOffset() {
    // Less than half a cell to either side: with cells 2 units wide, at most 0.9.
    const float reach = widestOffset * BuildGrid::instanse()->cellSize();
    positionOffset.x = Random::Range(-reach, reach);
    positionOffset.y = Random::Range(-reach, reach);
}

void Walker::SetCurrentTownHallPos() {
    _townHallPos = BuildGrid::instanse()->getBuildingPosition(Data::BuildingID::commandcenter).value_or(_townHallPos);
    positionTarget = _townHallPos;
}

void Walker::Walk(std::vector<Vec2> path, float speed, std::function<void()> arrived) {
    // The old walk must end before its points are replaced, since its waypoint callback reads
    // them.
    StopWalk();
    _pos = std::move(path);
    moving = true;
    _tween = tweens()
                 .Path(object(), _pos, speed, [this](int waypoint) { WayPointReached(waypoint); })
                 .OnComplete([this, arrived = std::move(arrived)] {
                     // Cleared before the callback, which may choose a standing animation or start
                     // another walk. Afterwards it would wipe the flag of that new walk.
                     moving = false;
                     arrived();
                 });
}

void Walker::ScheduleStep(float seconds, std::function<void()> step) {
    CancelStep();
    _nextStep = After(seconds, std::move(step));
}

void Walker::Halt() {
    // `moving` keeps its value here; a caller that does not start another walk must clear it.
    StopWalk();
    CancelStep();
}

} // namespace Velmor::Tarrowind
