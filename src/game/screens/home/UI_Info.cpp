/*
 * Shows one pop-up for buildings, units and spells alike. Each opener looks up the icon, the name
 * and the description, and `Open` puts them into the same widgets.
 */
#include "game/screens/home/UI_Info.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/AssetsBank.h"
#include "game/common/SoundManager.h"
#include "game/common/UI_Animator.h"
#include "game/screens/home/Descriptions.h"
#include "game/world/OpenScreens.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_Info);

void UI_Info::Describe(Fields& fields) {
    fields.Add(FIELDS(_elements, _titleText, _descriptionText, _icon));
    fields.Action("Close", this, &UI_Info::Close);
}

void UI_Info::OnCreate() {
    _instance = this;
    OpenScreens::Watch(Screen::info, this, _active);
    _elements->SetActive(false);
}

void UI_Info::OpenBuildingInfo(Data::BuildingID id, int level) {
    Open(AssetsBank::GetBuildingIcon(id, level), Language::GetBuildingName(id, level), Descriptions::Of(id, level));
}

void UI_Info::OpenUnitInfo(Data::UnitID id) {
    Open(AssetsBank::GetUnitIcon(id), Language::GetUnitName(id), Descriptions::Of(id));
}

void UI_Info::OpenSpellInfo(Data::SpellID id) {
    Open(AssetsBank::GetSpellIcon(id), Language::GetSpellName(id), Descriptions::Of(id));
}

// Only a building can come without a description; those of units and spells are always set, though
// they may be empty.
void UI_Info::Open(const Sprite* icon, std::string_view title, std::optional<std::string_view> description) {
    if (icon)
        _icon->SetSprite(icon);
    _titleText->SetText(title);
    if (description)
        _descriptionText->SetText(*description);
    // An empty description clears the text, and the label is then switched off.
    SetActive(_descriptionText, !_descriptionText->text().empty());

    _active = true;
    object().BringToFront();
    _elements->Get<UI_Animator>()->Open();
}

void UI_Info::Close() {
    SoundManager::PlaySound(SoundType::UIClick);
    // The flag drops at once, however long the animator takes to close.
    _active = false;
    _elements->Get<UI_Animator>()->Close();
}

} // namespace Velmor::Tarrowind
