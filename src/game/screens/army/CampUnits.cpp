/*
 * Keeps one actor for each trained unit and guards against making a second. Both the full rebuild
 * and the single arrival go through Enlist, which records the database id, and clearArmy drops
 * actors and ids together.
 */
#include "game/screens/army/CampUnits.h"

#include "game/common/Player.h"
#include "game/common/SoundManager.h"
#include "game/world/actors/BattleUnit.h"

namespace Velmor::Tarrowind {

void CampUnits::ArmyTrainedUnits() {
    clearArmy();
    for (const auto& unit : Player::instanse()->data->units)
        if (const Ref<BattleUnit> actor = unit->ready ? Enlist(*unit) : nullptr)
            actor->AlreadyTrainedUnit();
    if (!_battleUnits.empty())
        SoundManager::PlaySound(SoundType::UnitReady);
}

void CampUnits::AddArmyTrainedUnit(const Data::Unit& unit) {
    if (const Ref<BattleUnit> actor = Enlist(unit))
        actor->InitializeTrainedUnit(false);
}

Ref<BattleUnit> CampUnits::Enlist(const Data::Unit& unit) {
    const Template prefab = BattleUnit::TemplateOf(unit.id);
    // The template is tested first, so a unit without one is not recorded. The insertion fails for
    // an id already present, which stops the duplicate.
    if (!prefab || !_enlisted.insert(unit.databaseID).second)
        return nullptr;
    return _battleUnits.emplace_back(prefab.Instantiate<BattleUnit>());
}

void CampUnits::Dismiss(Data::UnitID id) {
    const auto actor = std::ranges::find(_battleUnits, id, [](const Ref<BattleUnit>& unit) { return unit->id; });
    if (actor == _battleUnits.end())
        return;
    Destroy(*actor);
    // The database id stays in _enlisted, so a late report of a unit already enlisted makes no new
    // actor.
    _battleUnits.erase(actor);
}

void CampUnits::Attack() {
    for (const Ref<BattleUnit>& actor : _battleUnits)
        actor->AttackOnBase();
}

void CampUnits::clearArmy() {
    DestroyAll(_battleUnits);
    _enlisted.clear();
}

} // namespace Velmor::Tarrowind
