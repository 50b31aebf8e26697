/*
 * Runs a unit in one of two lives. Initialize hands it to the battle loop of the base class, while
 * at home it alternates between walking and resting in the camp. There, the end of each walk
 * schedules UnitIdle, which reserves another camp point and starts the next walk. The loop stops
 * when the camp is gone or AttackOnBase has been called.
 */
#include "game/world/actors/BattleUnit.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "game/common/SoundManager.h"
#include "game/world/building/Building.h"
#include "game/world/grid/BuildGrid.h"
#include "platform/Vibration.h"

namespace Velmor::Tarrowind {
namespace {

using Data::BuildingID;
using Data::UnitID;

constexpr float secondsToSettle = 0.2f;
constexpr int shortestRest = 4;
constexpr int longestRest = 7;

} // namespace

REGISTER_COMPONENT(BattleUnit);

Template BattleUnit::TemplateOf(UnitID id) {
    return FindTemplate("actors/units/", id);
}

void BattleUnit::Describe(Fields& fields) {
    BattleActor::Describe(fields);
    fields.Add(FIELDS(id, _unitSpeed));
}

void BattleUnit::Initialize(int index, int64_t databaseID, std::shared_ptr<Data::Unit> unit) {
    data = std::move(unit);
    EnterBattle(index, databaseID);
}

void BattleUnit::InitializeTrainedUnit(bool isPositionChanged) {
    const BuildGrid& grid = *BuildGrid::instanse();
    TweenCancel();
    _camp = grid.getBuilding(BuildingID::camp);
    // Starts at the barracks, without them at the camp, and with neither stays where it is.
    if (!isPositionChanged)
        object().SetWorldPosition(
            grid.getBuildingPosition(BuildingID::barracks).value_or(_camp ? _camp->position() : position()));
    if (!_camp)
        return;

    Walk(GetPath(position(), _camp->position()), _unitSpeed, [this] {
        SetLookDirection(targetPosition());
        // Looked up again, since the camp may have changed during the walk. If it is gone,
        // UnitIdle ends the loop.
        _camp = BuildGrid::instanse()->getBuilding(BuildingID::camp);
        IdleIn(secondsToSettle);
    });
}

void BattleUnit::AlreadyTrainedUnit() {
    _camp = BuildGrid::instanse()->getBuilding(BuildingID::camp);
    if (!_camp)
        return;
    object().SetWorldPosition(_camp->position());
    IdleIn(secondsToSettle);
}

std::vector<Vec2> BattleUnit::GetPath(Vec2 startPos, Vec2 endPos) {
    std::vector<Vec2> path = PathBetween(startPos, endPos);
    // The reserved point comes after the way to the camp itself, so the walk ends on it. Without a
    // camp the path ends at `endPos`.
    if (_camp)
        path.push_back(_camp->getCampPoint(position()));
    return path;
}

void BattleUnit::IdleIn(float seconds) {
    ScheduleStep(seconds, [this] { UnitIdle(); });
}

void BattleUnit::UnitIdle() {
    TweenCancel();
    if (_attackonBase || !_camp)
        return;
    // Has to be set before the path is made, which leads to targetPosition().
    positionTarget = _camp->getCampPoint(position());
    Walk(MakePath(targetPosition()), _unitSpeed, [this] {
        SetLookDirection(targetPosition());
        // The upper bound is exclusive, so the rest lasts 4, 5, 6 or 7 seconds.
        IdleIn(static_cast<float>(Random::Range(shortestRest, longestRest + 1)));
    });
}

void BattleUnit::AttackOnBase() {
    _attackonBase = true;
    MarchIndoors(_unitSpeed);
}

std::string_view BattleUnit::GetAnimationStatePrefix(bool) const {
    // A strike goes before movement, so a unit hit by both shows the attack.
    return attack ? "Unit_Attack_" : moving ? "Unit_Move_" : "Unit_Idle_";
}

void BattleUnit::PlayAppearSound() const {
    if (id == UnitID::mudclad)
        SoundManager::PlaySound(SoundType::MudcladDrop);
    else if (id == UnitID::scout)
        SoundManager::PlaySound(SoundType::ScoutDrop);
    else if (id == UnitID::tiny)
        SoundManager::PlaySound(SoundType::TinyDrop);
    // Felt for every kind, also for one without a drop sound.
    Platform::Vibration::Pop();
}

void BattleUnit::PlayAttackSound() const {
    if (id == UnitID::mudclad)
        SoundManager::PlaySound(SoundType::MudcladAttack);
    else if (id == UnitID::scout)
        SoundManager::PlaySound(SoundType::TinyAttack);
}

void BattleUnit::PlayDeathSound() const {
    SoundManager::PlaySound(SoundType::UnitDeath);
}

} // namespace Velmor::Tarrowind
