/*
 * Shows one spell's price, storage need and count, and orders a brew at a tap. Initialize paints
 * what comes from the server's row, and Sync refreshes only the count. The housing that the screen
 * adds up is the product of both, so both must have run before it is read.
 */
#include "game/screens/army/UI_SpellItem.h"

#include "data/Rules.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/AssetsBank.h"
#include "game/common/Player.h"
#include "game/common/Price.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/screens/army/Catalogue.h"
#include "game/screens/army/UI_Spell.h"
#include "game/screens/home/UI_Info.h"
#include "protocol/ArmyMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_SpellItem);

void UI_SpellItem::Describe(Fields& fields) {
    fields.Add(FIELDS(_button, _icon, _resourceIcon, _titleText, _resourceText, _countText, _housingText));
    fields.Action("Clicked", this, &UI_SpellItem::Clicked);
    fields.Action("Info", this, &UI_SpellItem::Info);
}

void UI_SpellItem::Initialize(const Data::ServerSpell& spell) {
    _housingUnit = spell.housing;
    _housingText->SetText(std::to_string(spell.housing));
    _titleText->SetText(Language::GetSpellName(id));
    if (const Sprite* icon = AssetsBank::GetSpellIcon(id))
        _icon->SetSprite(icon);

    const ShownCost cost = ShownCost::Of(PriceOf(spell));
    cost.Show(*_resourceIcon, *_resourceText);
    TintPrice(*_resourceText, cost.affordable());
    const auto [spellLab, gloomLab] = Catalogue::LevelsOf(Data::BuildingID::spelllab, Data::BuildingID::gloomlab);
    // Judged only here: Sync leaves the button and the tint of the price as they are.
    _button->SetInteractable(Data::IsSpellUnlocked(id, spellLab, gloomLab) && cost.affordable());
}

void UI_SpellItem::Sync() {
    // Housing follows from this count: 3 spells with a housing of 2 make the item report 6.
    _count = Catalogue::CountReady(Player::instanse()->data->spells, id);
    _countText->SetText(fmt::format("x{}", _count));
}

void UI_SpellItem::Clicked() {
    // The entry is queued before the request goes out, so the sync that brings the new record
    // finds a pending entry to fill.
    UI_Spell::instanse()->StartBrewingSpell(id);
    SoundManager::PlaySound(SoundType::UIClick);
    Send(Request::Brew{id});
}

void UI_SpellItem::Info() {
    SoundManager::PlaySound(SoundType::UIClick);
    UI_Info::instanse()->OpenSpellInfo(id);
}

} // namespace Velmor::Tarrowind
