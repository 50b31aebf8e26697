/*
 * Builds the page from the player record, with one item for each kind of ready unit and a fixed
 * picture for each hero. Fill first leaves any open edit and then rebuilds both parts. Edit,
 * Confirm and Cancel all end in ShowEditing, which keeps the button, the panel and the items in
 * the same mode.
 */
#include "game/screens/army/ArmyTab.h"

#include "engine/scene/Fields.h"
#include "game/common/Player.h"
#include "game/common/SoundManager.h"
#include "game/screens/army/UI_UnitsTrained.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(ArmyTab);

void ArmyTab::Describe(Fields& fields) {
    fields.Add(FIELDS(_HeroesToShow, _trainedPrefab, _trainedGrid, _editButton, _editArmyPanel));
    fields.Action("Edit", this, &ArmyTab::EditArmyButton);
    fields.Action("Confirm", this, &ArmyTab::ConfirmArmyButton);
    fields.Action("Cancel", this, &ArmyTab::CancelArmyButton);
}

// ShowEditing switches the same button, so the later of the two calls decides.
void ArmyTab::AllowEditing(bool allowed) {
    _editButton->SetActive(allowed);
}

void ArmyTab::Fill() {
    // The marks of an edit that was left open go with the old items.
    if (_editArmyPanel->activeSelf())
        ShowEditing(false);
    AddArmyTrainedUnitsUI();
    AddHeroesUI();
}

void ArmyTab::AddArmyTrainedUnitsUI() {
    DestroyAll(_units);
    for (const auto& unit : Player::instanse()->data->units) {
        if (!unit->ready)
            continue;
        // Units of one kind share an item, which collects their database ids: three ready units of
        // two kinds make two items.
        auto item = std::ranges::find(_units, unit->id, [](const Ref<UI_UnitsTrained>& it) { return it->id(); });
        if (item == _units.end()) {
            // Inserting can move the vector's storage, so the iterator is renewed from the result.
            item = _units.insert(item, _trainedPrefab.Instantiate<UI_UnitsTrained>(_trainedGrid));
            (*item)->Initialize(unit->id);
        }
        (*item)->Add(unit->databaseID);
    }
}

void ArmyTab::AddHeroesUI() {
    // The pictures are kept and only switched, so all are hidden first, or a hero no longer ready
    // would stay.
    for (const Ref<Object>& picture : _HeroesToShow)
        picture->SetActive(false);
    // The id is the index into the pictures; a hero beyond the end of the list is skipped.
    for (const auto& hero : Player::instanse()->data->heroes)
        if (const auto index = static_cast<size_t>(hero->id); hero->battle_ready && index < _HeroesToShow.size())
            _HeroesToShow[index]->SetActive(true);
}

void ArmyTab::EditArmyButton() {
    SoundManager::PlaySound(SoundType::UIClick);
    ShowEditing(true);
}

void ArmyTab::ConfirmArmyButton() {
    // Done while the items are still in editing mode, which the cancel below ends, with its click
    // sound.
    for (const Ref<UI_UnitsTrained>& item : _units)
        item->Remove();
    CancelArmyButton();
}

void ArmyTab::CancelArmyButton() {
    SoundManager::PlaySound(SoundType::UIClick);
    ShowEditing(false);
}

void ArmyTab::ShowEditing(bool editing) {
    _editButton->SetActive(!editing);
    _editArmyPanel->SetActive(editing);
    for (const Ref<UI_UnitsTrained>& item : _units)
        item->ShowEditing(editing);
}

} // namespace Velmor::Tarrowind
