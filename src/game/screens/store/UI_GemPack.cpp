/*
 * A tap switches the shop's gem offers off and starts a rewarded video, and both of the video's
 * callbacks switch them on again. The reward callback first sends the request for the gems. The
 * switching goes through UI_Shop, so it reaches each offer in the shop's list and not just this
 * one.
 */
#include "game/screens/store/UI_GemPack.h"

#include "ads/Corvanta.h"
#include "data/Rules.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/MessageBox.h"
#include "game/common/Player.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/screens/store/UI_Shop.h"
#include "platform/Credentials.h"
#include "protocol/AccountMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_GemPack);

void UI_GemPack::Describe(Fields& fields) {
    fields.Add(FIELDS(_pack, _button, _gemsOffer, _labelText));
    fields.Action("Clicked", this, &UI_GemPack::Clicked);
}

void UI_GemPack::SetStatus(bool enabled) {
    UI_Shop::instanse()->SetProductsStatus(enabled);
    if (!enabled)
        return;
    _gemsOffer->SetText(std::to_string(Data::GetGemsPack(_pack)));
    _labelText->SetTranslated("get free gems");
}

void UI_GemPack::Clicked() {
    SoundManager::PlaySound(SoundType::UIClick);
    // The offers go off before the video is asked for, so that a second tap cannot start another
    // one meanwhile.
    SetStatus(false);
    Corvanta::showRewardedVideoAds(
        Corvanta::Placeholders::Shop, this, [this] { GiveGems(); }, [this] { AdFailedCallback(); });
}

void UI_GemPack::GiveGems() {
    try {
        // If reading the password throws, the request is not sent and the player sees a notice
        // instead. The offers come back on either way, because that step stands after the catch.
        Send(Request::BuyGem{.pack = _pack, .password = Platform::Credentials::Get(Player::password_key).value_or("")});
    } catch (const Platform::CredentialError& error) {
        MessageBox::Notice(error.what());
    }
    SetStatus(true);
}

void UI_GemPack::AdFailedCallback() {
    SetStatus(true);
}

} // namespace Velmor::Tarrowind
