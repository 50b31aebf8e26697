/*
 * Shows a unit in training and keeps its time. An entry starts either from a kind just ordered,
 * with a record made up from the server's row, or from a unit of the player record. UI_Train feeds
 * it seconds and acts when Train reports the end.
 */
#include "game/screens/army/UI_UnitsTraining.h"

#include "game/common/AssetsBank.h"
#include "game/common/Player.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/screens/army/ResearchSubject.h"
#include "game/screens/army/UI_Train.h"
#include "protocol/ArmyMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_UnitsTraining);

void UI_UnitsTraining::Describe(Fields& fields) {
    QueueEntry::Describe(fields);
    fields.Add(FIELDS(_barwithBg, _tick, _boostTimeMultiplier));
    fields.Action("Remove", this, &UI_UnitsTraining::Remove);
}

void UI_UnitsTraining::Initialize(Data::UnitID unit) {
    // Stays null when there is no row for this kind and level; Train then reports false and adds
    // no time.
    std::shared_ptr<Data::Unit> record;
    if (const auto row = Player::instanse()->GetServerUnit(unit, ResearchSubject(unit).level()))
        record = std::make_shared<Data::Unit>(Data::Unit{.id = unit, .level = row->level, .trainTime = row->trainTime});
    Show(unit, record, AssetsBank::GetUnitIcon(unit));
}

void UI_UnitsTraining::Initialize(const std::shared_ptr<Data::Unit>& unit) {
    Show(unit->id, unit, AssetsBank::GetUnitIcon(unit->id));
    if (unit->trained)
        TrainingAlreadyCompleted();
}

bool UI_UnitsTraining::Train(float seconds, bool boosted) {
    if (!_record)
        return false;
    // At the default multiplier of 4 a boosted frame of 0.5 seconds counts as 2, so 60 seconds of
    // training pass in 15.
    _record->trainedTime += boosted ? seconds * _boostTimeMultiplier : seconds;
    return ShowProgress(_record->trainedTime, _record->trainTime);
}

void UI_UnitsTraining::TrainingAlreadyCompleted() {
    _completed = true;
    _tick->SetActive(true);
    _barwithBg->SetActive(false);
}

void UI_UnitsTraining::Remove() {
    if (pending())
        return;
    SoundManager::PlaySound(SoundType::UIClick);
    Send(Request::CancelTrain{databaseID()});
    // Kept last, because the queue lets go of this very entry here.
    UI_Train::instanse->RemoveTrainingItem(*this);
}

} // namespace Velmor::Tarrowind
