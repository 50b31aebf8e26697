/*
 * Shows the ready units of one kind on the army tab and lets the player dismiss some. Taps during
 * an edit merely raise a count; Remove then carries it out. It has to run before ShowEditing,
 * which sets the count back to 0.
 */
#include "game/screens/army/UI_UnitsTrained.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/AssetsBank.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/screens/army/UI_Train.h"
#include "protocol/ArmyMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_UnitsTrained);

void UI_UnitsTrained::Describe(Fields& fields) {
    fields.Add(FIELDS(_icon, _haveText, _removeUnit));
    fields.Action("RemoveUnit", this, &UI_UnitsTrained::RemoveUnit);
}

void UI_UnitsTrained::Initialize(Data::UnitID id) {
    _id = id;
    object().SetName(Data::NameOf(id));
    if (const Sprite* icon = AssetsBank::GetUnitIcon(id))
        _icon->SetSprite(icon);
}

void UI_UnitsTrained::Add(int64_t databaseID) {
    _units.push_back(databaseID);
    updateText();
}

void UI_UnitsTrained::updateText() {
    // The number shown never exceeds the camps' capacity: 55 units with room for 50 read x50.
    const int count = std::min(static_cast<int>(_units.size()), UI_Train::instanse->availableArmyHousing());
    _haveText->SetText(fmt::format("x{}", count));
}

void UI_UnitsTrained::ShowEditing(bool editing) {
    _removeUnit->SetActive(editing);
    _selectedCount = 0;
    updateText();
}

void UI_UnitsTrained::RemoveUnit() {
    if (_selectedCount == std::ssize(_units))
        return;
    ++_selectedCount;
    _haveText->SetText(fmt::format("x{}", std::ssize(_units) - _selectedCount));
    SoundManager::PlaySound(SoundType::UIClick);
}

// Units go in the order they were added: of ids 7, 8 and 9 with two marked, 7 and 8 are cancelled
// and 9 stays. RemoveUnit never marks more than there are, so front() has a unit to read.
void UI_UnitsTrained::Remove() {
    for (; _selectedCount > 0; --_selectedCount) {
        Send(Request::CancelTrain{_units.front()});
        _units.erase(_units.begin());
        UI_Train::instanse->camp().Dismiss(_id);
    }
}

} // namespace Velmor::Tarrowind
