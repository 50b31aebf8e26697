/*
 * Every update compares the clock with the end of the pack's cooldown and the player's gems with
 * its price, then redraws the texts and the button to match. The button works only when the
 * cooldown is over and the gems suffice. A tap merely opens a question; the request goes out from
 * its callback.
 */
#include "game/screens/store/UI_ShieldPack.h"

#include "data/Packs.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/Language.h"
#include "game/common/MessageBox.h"
#include "game/common/Player.h"
#include "game/common/Price.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/common/Tools.h"
#include "protocol/AccountMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_ShieldPack);

namespace {

// Takes the place of the terms for a pack number that the lookup does not find. Such a pack has no
// cooldown and shows this label.
constexpr Data::ShieldPack unknownPack{.label = "0H"};
// Indexed by the pack number less one, so packs count from 1 and pack 2 reads `shield2`. A known
// pack numbered above 3 needs another entry here.
constexpr std::array cooldownEnds{&Data::Player::shield1, &Data::Player::shield2, &Data::Player::shield3};

} // namespace

void UI_ShieldPack::Describe(Fields& fields) {
    fields.Add(FIELDS(_pack, _button, _cooldownText, _priceText));
    fields.Action("Clicked", this, &UI_ShieldPack::Clicked);
}

void UI_ShieldPack::SetStatus(bool enabled) {
    _button->SetInteractable(enabled);
}

void UI_ShieldPack::Update() {
    const Data::Player& account = *Player::instanse()->data;
    const Data::ShieldPack* known = Data::FindShieldPack(_pack);
    const Data::ShieldPack& terms = known ? *known : unknownPack;
    // The lookup guards the index: an unknown number, such as 0, must not reach the array.
    const double cooldown = known ? account.nowTime.SecondsUntil(account.*cooldownEnds[_pack - 1]) : 0;
    const bool ready = cooldown <= 0;
    const bool affordable = account.gems >= terms.gems;

    TintPrice(*_priceText, affordable);
    TintPrice(*_cooldownText, ready);
    _cooldownText->SetText(ready ? std::string(terms.label) : Tools::SecondsToTimeFormat(cooldown));
    SetStatus(affordable && ready);
}

void UI_ShieldPack::Clicked() {
    SoundManager::PlaySound(SoundType::UIClick);
    MessageBox::Ask(this, text("Buy the shield pack?", "خرید بسته سپر دفاعی؟"), [this] {
        SetStatus(false);
        Send(Request::BuyShield{_pack});
    });
}

} // namespace Velmor::Tarrowind
