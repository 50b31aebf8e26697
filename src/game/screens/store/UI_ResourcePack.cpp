/*
 * Turns the free room in the player's storages into an amount and a gem price, and enables the
 * button only if there is something to gain. A tap on a free pack leads through a rewarded video,
 * on any other straight to the reward. Both ways end by closing the shop and sending the request,
 * which carries only the pack and none of the numbers shown here.
 */
#include "game/screens/store/UI_ResourcePack.h"

#include "ads/Corvanta.h"
#include "data/Packs.h"
#include "data/Rules.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/Player.h"
#include "game/common/Price.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/screens/store/UI_Shop.h"
#include "protocol/AccountMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_ResourcePack);

void UI_ResourcePack::Describe(Fields& fields) {
    fields.Add(FIELDS(_pack, _button, _resourceText));
    fields.Optional(FIELDS(_priceText));
    fields.Action("Clicked", this, &UI_ResourcePack::Clicked);
}

void UI_ResourcePack::Initialize() {
    const Player& player = *Player::instanse();
    const Data::ResourcePack& terms = *Data::FindResourcePack(_pack);
    // Each argument is the room left for one resource: with a maximum of 1000 gold and 400 in
    // stock, the terms are given 600.
    const auto [gold, power, wood] = terms.Goods(player.maxGold() - player.gold(), player.maxPower() - player.power(),
                                                 player.maxWood() - player.wood());
    const int amount = gold + power + wood;
    _resourceText->SetText(std::to_string(amount));
    // This returns before the price text is touched, since that field is optional and a free pack
    // goes without it.
    if (terms.isFree)
        return SetStatus(amount > 0);

    const int price = Data::GetResourceGemCost(gold, power, wood);
    const bool affordable = player.data->gems >= price;
    _priceText->SetText(std::to_string(price));
    TintPrice(*_priceText, affordable);
    // A price of 0 would pass as affordable, so it is ruled out separately.
    SetStatus(affordable && price > 0);
}

void UI_ResourcePack::SetStatus(bool enabled) {
    _button->SetInteractable(enabled);
}

void UI_ResourcePack::Clicked() {
    SoundManager::PlaySound(SoundType::UIClick);
    if (Data::FindResourcePack(_pack)->isFree)
        Corvanta::showRewardedVideoAds(Corvanta::Placeholders::Shop, this, [this] { GiveReward(); });
    else
        GiveReward();
}

void UI_ResourcePack::GiveReward() {
    UI_Shop::instanse()->Leave();
    Send(Request::BuyResource{_pack});
}

} // namespace Velmor::Tarrowind
