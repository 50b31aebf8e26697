/*
 * Drives the army screen and the training queue behind it. Home events open it on one of two tabs;
 * each opening empties the queue and fills it again from the player record. From then on Update
 * trains one entry at a time, and Complete hands a finished unit to the camp or, without room,
 * leaves it in the queue with its done mark. Sync is the meeting point of all this: it matches the
 * queue to the record first and works out the housing second.
 */
#include "game/screens/army/UI_Train.h"

#include "engine/flow/Tweens.h"
#include "engine/ui/Widgets.h"
#include "game/common/Player.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/common/Tutorial.h"
#include "game/screens/army/ArmyTab.h"
#include "game/screens/army/Catalogue.h"
#include "game/screens/army/UI_Unit.h"
#include "game/screens/army/UI_UnitsTraining.h"
#include "game/screens/home/HomeEvents.h"
#include "game/screens/home/UI_Main.h"
#include "game/world/building/Building.h"
#include "game/world/grid/BuildGrid.h"
#include "protocol/BaseMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_Train);

namespace {

constexpr float slideSeconds = 0.2f;
constexpr Vec2 closedPosition{0, 50};
constexpr std::chrono::hours boostLength{1};

// Only camps count, so a player without one gets 0, and Complete then finds no free place for any
// unit. Camps of 20 and 30 give 50, which also allows 2 * 50 = 100 places in training.
int CampCapacity(const Data::Player& player) {
    int capacity = 0;
    for (const auto& building : player.buildings)
        if (building->id == Data::BuildingID::camp)
            capacity += building->capacity;
    return capacity;
}

} // namespace

void UI_Train::Describe(Fields& fields) {
    fields.Add(FIELDS(_ParentElement, _dialog, _TrainElements, _ArmyElements, _armyButton, _trainTroopsButton,
                      _closeButton, _boostButton, _boostPriceText, _trainhousingText, _armyHousingText, _unitPrefab,
                      _listLayout, _unitsAvailable, _boostGems));
    // These two belong to the queue and not to this class, so their names are written out by hand.
    fields.Add("_trainPrefab, _trainGrid", _queue.prefab, _queue.grid);
    fields.Action("Close", this, &UI_Train::Close);
    fields.Action("ArmyPanel", this, &UI_Train::ArmyPanel);
    fields.Action("TrainTroopsPanel", this, &UI_Train::TrainTroopsPanel);
    fields.Action("BoostTroops", this, &UI_Train::BoostTroops);
}

void UI_Train::OnCreate() {
    instanse = this;
    homeEvents.openArmy.Subscribe(this, [this] { Open(SelectedScreen::Army); });
    homeEvents.openTraining.Subscribe(this, [this] { Open(SelectedScreen::TrainTroops); });
    homeEvents.closeArmy.Subscribe(this, &UI_Train::Close);
    homeEvents.armyCalledUp.Subscribe(this, &UI_Train::StandDown);
    homeEvents.alarmRaised.Subscribe(this, [this] { _camp.Attack(); });
    homeEvents.baseRestored.Subscribe(this, [this] { _camp.ArmyTrainedUnits(); });
    // Before the first opening a sync can be ignored, because Open reads the whole record anyway.
    // Afterwards it counts even with the dialog closed, since the queue runs on.
    Player::events.trainingSynced.Subscribe(this, [this] {
        if (_active)
            Sync();
    });
}

void UI_Train::Start() {
    _uiUnits = Catalogue::MakeItems<UI_Unit>(_unitPrefab, _listLayout, _unitsAvailable);
    // Once, when the progress is the account's: a player who finishes the first tutorial in this run has the button
    // from the next launch.
    tutorial().OnceClaimed(this,
                           [this] { _ArmyElements->AllowEditing(Settings::GetInt(Tutorial::Key::completed) != 0); });
    _boostPriceText->SetText(std::to_string(_boostGems));
}

Ref<UI_Unit> UI_Train::ItemOf(Data::UnitID id) const {
    const auto item = std::ranges::find(_uiUnits, id, [](const Ref<UI_Unit>& unit) { return unit->id; });
    return item != _uiUnits.end() ? *item : nullptr;
}

// Initialize has to come before Sync: the housing sum needs the room per unit that the items take
// from their server rows, and until then an item reckons with 1.
void UI_Train::Open(SelectedScreen screen) {
    _queue.Clear();
    UI_Main::instanse()->SetStatus(false);
    Initialize();
    Sync();
    setScreen(screen);
    _active = true;
    SetActive(_ParentElement, true);
    _dialog->SetActive(true);
    Slide(true);
}

void UI_Train::Close() {
    SoundManager::PlaySound(SoundType::UIClick);
    Slide(false);
    UI_Main::instanse()->SetStatus(true);
}

// Closing switches off the dialog alone. _ParentElement stays active, which is what keeps Update
// working on the queue behind a closed screen. The cancel comes first so that a quick reopening is
// not undone by the end of the closing slide, which would hide the dialog again.
void UI_Train::Slide(bool in) {
    CancelTasks();
    _ParentElement->interactable = _ParentElement->blocksRaycasts = in;
    Object& root = _ParentElement->object();
    root.position = in ? closedPosition : Vec2(0);
    tweens().Move(root, in ? Vec2(0) : closedPosition, slideSeconds);
    tweens().Fade(*_ParentElement, in ? 1 : 0, slideSeconds).OnComplete([this, in] { _dialog->SetActive(in); });
}

// With _ParentElement inactive, Update leaves the queue alone and UpdateTrainingList adds nothing
// to the camp, until Open activates it again. _active stays true, so syncs still refresh the
// figures.
void UI_Train::StandDown() {
    SetActive(_ParentElement, false);
    _camp.clearArmy();
}

void UI_Train::Initialize() {
    Catalogue::ShowFirstRows(_uiUnits, Player::instanse()->initializationData->serverUnits);
}

void UI_Train::ArmyPanel() {
    SoundManager::PlaySound(SoundType::UIClick);
    setScreen(SelectedScreen::Army);
}

void UI_Train::TrainTroopsPanel() {
    SoundManager::PlaySound(SoundType::UIClick);
    setScreen(SelectedScreen::TrainTroops);
}

void UI_Train::setScreen(SelectedScreen screen) {
    const bool army = screen == SelectedScreen::Army;
    if (army)
        _ArmyElements->Fill();
    else
        Sync();
    _armyButton->SetSelected(army);
    _trainTroopsButton->SetSelected(!army);
    SetActive(_ArmyElements, army);
    _TrainElements->SetActive(!army);
}

void UI_Train::Sync() {
    // Counted after the queue has let go of the troops that the camps now hold, so that none counts twice.
    UpdateTrainingList();
    ShowHousing();
}

void UI_Train::UpdateTrainingList() {
    const auto& units = Player::instanse()->data->units;
    // The server may finish a unit a moment before the queue does, and the camp must not miss it.
    if (_ParentElement->running())
        for (const Ref<UI_UnitsTraining>& entry : _queue.entries())
            if (const Data::Unit* unit = entry->FindIn(units); unit && unit->ready && !entry->waiting())
                _camp.AddArmyTrainedUnit(*unit);
    // This must follow the loop above, which tells from the entries which units are new to the
    // camp. Once the ready ones have left the queue, that can no longer be seen.
    _queue.RemoveReady(units);
    _queue.ShowUnfinished(units);
}

// Each item is synced before it is asked, as its housing is its ready count times its room per
// unit. For example, 6 units of housing 1 and 2 of housing 5 take 16; with a capacity of 50 and 4
// entries in the queue the texts read 16/50 for the army and 20/100 for training.
void UI_Train::ShowHousing() {
    _availableArmyHousing = CampCapacity(*Player::instanse()->data);
    _occupiedArmyHousing = 0;
    for (const Ref<UI_Unit>& item : _uiUnits) {
        item->Sync();
        _occupiedArmyHousing += item->armyHousing();
    }
    _occupiedTrainHousing = _occupiedArmyHousing + static_cast<int>(_queue.entries().size());
    _trainhousingText->SetText(fmt::format("{}/{}", _occupiedTrainHousing, availableTrainHousing()));
    _armyHousingText->SetText(fmt::format("TROOPS : {}/{}", _occupiedArmyHousing, _availableArmyHousing));
}

// The entry appears at once as a pending one, before the request goes out; sending that is the
// caller's part. The Sync makes the new entry count in the training total.
void UI_Train::StartTrainUnit(Data::UnitID id) {
    _queue.Append().Initialize(id);
    Sync();
}

void UI_Train::RemoveTrainingItem(UI_UnitsTraining& entry) {
    _queue.Remove(entry);
}

void UI_Train::Update() {
    // Checked before the early return below, so that the button comes back on time even while the
    // queue stands still.
    if (_boostEndTime && Time::Now() >= *_boostEndTime) {
        _boostEndTime.reset();
        _boostButton->SetInteractable(true);
    }
    if (!_ParentElement->running())
        return;
    const auto& entries = _queue.entries();
    // Finished entries that wait for room are passed over, so they do not hold up those behind
    // them. Only the first unfinished entry gains time in a frame.
    const auto head = std::ranges::find_if(entries, [](const auto& entry) { return !entry->waiting(); });
    if (head != entries.end() && (*head)->Train(Time::delta(), boosted()))
        Complete(**head);
}

void UI_Train::Complete(UI_UnitsTraining& entry) {
    Data::Unit* unit = entry.FindIn(Player::instanse()->data->units);
    if (!unit)
        return _queue.Remove(entry);

    unit->ready = true;
    // One free place is asked for. Without it the done mark makes the entry a waiting one;
    // otherwise Update would choose it as the head again in the next frame and complete it once
    // more.
    if (freeArmyHousing() < 1)
        return entry.TrainingAlreadyCompleted();
    _camp.AddArmyTrainedUnit(*unit);
    _queue.Remove(entry);
}

// Too few gems end this without a message. The price is taken from the local record once, however
// many barracks get a request: 50 gems at a price of 20 leave 30. The disabled button keeps a
// running boost from being bought again until Update sees its end.
void UI_Train::BoostTroops() {
    Player& player = *Player::instanse();
    if (player.data->gems < _boostGems)
        return;
    player.data->gems -= _boostGems;
    _boostEndTime = Time::Now() + boostLength;
    _boostButton->SetInteractable(false);
    player.SendSyncRequest();

    for (const Ref<Building>& building : BuildGrid::instanse()->buildings) {
        if (building->id == Data::BuildingID::barracks) {
            Send(Request::Boost{building->databaseID});
            SoundManager::PlaySound(SoundType::UIClick);
        }
    }
}

} // namespace Velmor::Tarrowind
