/*
 * Keeps a villager wandering: it draws a building, walks there, waits and draws again.
 * getRandomBuilding is both the start and the continuation of this loop, as each run ends by
 * scheduling the next one or by a walk whose arrival does so. Setting the attack flag ends the
 * loop, since the method then returns before it schedules anything.
 */
#include "game/world/walkers/CharacterUnit.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "game/world/building/Building.h"
#include "game/world/grid/BuildGrid.h"

namespace Velmor::Tarrowind {
namespace {

constexpr float secondsAtBuilding = 3;
constexpr float secondsUntilRedraw = 1;
constexpr float fleeingHaste = 3;

/// Any building but a wall; null when there is none.
Ref<Building> DrawDestination() {
    // This is a copy, so the walls are removed from it and not from the grid's own list.
    std::vector<Ref<Building>> sights = BuildGrid::instanse()->buildings;
    std::erase_if(sights, [](const Ref<Building>& building) { return building->id == Data::BuildingID::wall; });
    return sights.empty() ? nullptr : Random::Pick(sights);
}

} // namespace

REGISTER_COMPONENT(CharacterUnit);

void CharacterUnit::Describe(Fields& fields) {
    Walker::Describe(fields);
    fields.Add(FIELDS(id, _characterSpeed));
}

void CharacterUnit::OnCreate() {
    Walker::OnCreate();
    Initialize();
}

void CharacterUnit::Initialize() {
    setRandomPositionsOnMap();
    DrawOffset();
    // It appears without the offset; the offset counts only for the target it faces and the
    // straight run in Attack.
    object().SetWorldPosition(positionTarget);
    Show(false);
    getRandomBuilding();
}

void CharacterUnit::setRandomPositionsOnMap() {
    positionTarget = BuildGrid::instanse()->GetRandomPositionOnGrid();
}

std::vector<Vec2> CharacterUnit::GetPath() const {
    return PathBetween(position(), _randomBuilding->position());
}

void CharacterUnit::getRandomBuilding() {
    if (attack)
        return;
    const Ref<Building> prevBuilding = std::exchange(_randomBuilding, DrawDestination());
    // With nothing to visit, or the same building drawn twice running, it stays put and draws
    // again after a second.
    if (!_randomBuilding || _randomBuilding == prevBuilding)
        return ScheduleStep(secondsUntilRedraw, [this] { getRandomBuilding(); });

    const bool goesIndoors = _randomBuilding->id == Data::BuildingID::commandcenter;
    if (goesIndoors)
        SetCurrentTownHallPos();
    else
        positionTarget = _randomBuilding->position();

    // It may still be hidden from a stay in the command center.
    Show(true);
    Walk(GetPath(), _characterSpeed, [this, goesIndoors] {
        // The building may be gone by the time it arrives. In that case it stays visible instead
        // of hiding inside nothing.
        Show(!(goesIndoors && _randomBuilding));
        SetLookDirection(targetPosition());
        ScheduleStep(secondsAtBuilding, [this] { getRandomBuilding(); });
    });
    // Walk has set `moving` by now, so this picks the walking animation even when the path has no
    // waypoint to turn at.
    SetLookDirection(targetPosition());
}

void CharacterUnit::Attack() {
    // Drops the pending draw along with the walk, as either would compete with the flight.
    Halt();
    SetCurrentTownHallPos();
    attack = true;
    Walk(MakePath(targetPosition()), fleeingHaste * _characterSpeed, [this] { Show(false); });
}

void CharacterUnit::SetLookDirection(Vec2 target, bool isJump) {
    // An archer's animation is left alone, whichever way it walks.
    if (id != Data::CharacterID::archer)
        Walker::SetLookDirection(target, isJump);
}

std::string_view CharacterUnit::GetAnimationStatePrefix(bool) const {
    return moving ? "Character_Move_" : "Character_Idle_";
}

} // namespace Velmor::Tarrowind
