/*
 * Shows one kind of unit on the training tab, locked or open to order, with the number that stand
 * ready. A tap adds an entry to the queue of UI_Train and sends the order to the server, and
 * UI_Train reads the housing of the ready units back for its totals. The id must be set before
 * Initialize and Sync, since both go by it.
 */
#include "game/screens/army/UI_Unit.h"

#include "data/Rules.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/AssetsBank.h"
#include "game/common/Player.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/common/Tutorial.h"
#include "game/screens/army/Catalogue.h"
#include "game/screens/army/UI_Train.h"
#include "game/screens/home/UI_UnitInfo.h"
#include "protocol/ArmyMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_Unit);

namespace {

constexpr Color lockedColor{0.5f, 0.5f, 0.5f, 1};

// While the training tutorial runs, mudclad can be trained whatever the levels of barracks and
// factory; other kinds still need their unlock.
bool CanTrain(Data::UnitID id) {
    const auto [barracks, factory] = Catalogue::LevelsOf(Data::BuildingID::barracks, Data::BuildingID::factory);
    return Data::IsUnitUnlocked(id, barracks, factory) || (tutorial().TrainTutorial && id == Data::UnitID::mudclad);
}

} // namespace

void UI_Unit::Describe(Fields& fields) {
    fields.Add(FIELDS(_button, _buttonInfo, _icon, _lock, _titleText, _countText, _housingText, _levelNoText));
    fields.Action("Clicked", this, &UI_Unit::Clicked);
    fields.Action("Info", this, &UI_Unit::Info);
}

void UI_Unit::Initialize(const Data::ServerUnit& unit) {
    _icon->SetSprite(AssetsBank::GetUnitIcon(unit.id));
    _housingUnit = unit.housing;
    _housingText->SetText(std::to_string(unit.housing));
    _titleText->SetText(Language::GetUnitName(id));
    _levelNoText->SetText(std::to_string(unit.level));

    const bool canTrain = CanTrain(id);
    _button->SetInteractable(canTrain);
    _buttonInfo->SetInteractable(canTrain);
    _lock->SetActive(!canTrain);
    for (const Ref<Text>& number : {_housingText, _levelNoText})
        number->SetColor(canTrain ? Colors::white : lockedColor);
}

void UI_Unit::Sync() {
    _armyCount = Catalogue::CountReady(Player::instanse()->data->units, id);
    _countText->SetText(fmt::format("x{}", _armyCount));
}

void UI_Unit::Clicked() {
    UI_Train& screen = *UI_Train::instanse;
    // Places are counted in entries: with a camp capacity of 50 the limit is 100, so a tap at 99
    // is taken and one at 100 orders nothing. The tutorial hears of the tap either way.
    if (screen.occupiedTrainHousing() < screen.availableTrainHousing()) {
        screen.StartTrainUnit(id);
        SoundManager::PlaySound(SoundType::UIClick);
        Send(Request::Train{id});
    }
    if (tutorial().TrainTutorial)
        tutorial().UnitTapped.Raise();
    screen.Sync();
}

void UI_Unit::Info() {
    SoundManager::PlaySound(SoundType::UIClick);
    UI_UnitInfo::instance()->OpenUnitInfo(id);
}

} // namespace Velmor::Tarrowind
