/*
 * Sells resources and shields for gems and grants the gems for a video. Each handler looks up or
 * checks the pack first, then takes any payment, and changes the account last, so a refusal leaves
 * stock and shield as they were.
 */
#include "data/Packs.h"
#include "data/Rules.h"
#include "protocol/AccountMessages.h"
#include "server/handlers/Router.h"
#include "server/handlers/Secrets.h"

namespace Velmor::Tarrowind::Server {
namespace {

using Answer::success;
constexpr int32_t noGems = 2;

Answer::BuyResource BuyResource(Context& context, const Request::BuyResource& request) {
    const auto number = static_cast<int32_t>(request.pack);
    const Data::ResourcePack* pack = Data::FindResourcePack(request.pack);
    if (!pack)
        return {refused, number};
    Account& me = context.me();
    const Resources capacity = me.Capacity();
    // The pack is given the free room for each resource: a capacity of 10,000 with 4,000 in stock
    // passes 6,000.
    const auto [gold, power, wood] =
        pack->Goods(capacity.gold - me.stock.gold, capacity.power - me.stock.power, capacity.wood - me.stock.wood);
    // For a free pack, Pay is not called at all.
    if (!pack->isFree && !me.Pay({.gems = Data::GetResourceGemCost(gold, power, wood)}))
        return {noGems, number};
    me.Receive({.gold = gold, .power = power, .wood = wood});
    return {success, number};
}

Answer::BuyShield BuyShield(Context& context, const Request::BuyShield& request) {
    const Data::ShieldPack* pack = Data::FindShieldPack(request.pack);
    if (!pack)
        return {refused};
    Account& me = context.me();
    // Packs count from 1 and the cooldowns from 0, so the lookup above has to come first.
    DateTime& cooldownEnd = me.shieldCooldowns[request.pack - 1];
    if (context.now < cooldownEnd)
        return {refused};
    if (!me.Pay({.gems = pack->gems}))
        return {noGems};
    // A running shield is extended: with 2 hours left, a pack of 24 hours makes it end in 26. One
    // that has run out counts from now, as the cooldown does in both cases.
    me.shieldEnd = std::max(me.shieldEnd, context.now) + pack->duration;
    cooldownEnd = context.now + pack->duration;
    return {success, request.pack};
}

/// There is no shop behind this server, so the reward for a video is the only pack that it grants.
Answer::BuyGem BuyGem(Context& context, const Request::BuyGem& request) {
    if (request.pack != Data::GemsPack::gem_videoAd || !IsPasswordOf(context.me(), request.password))
        return {refused};
    context.me().Receive({.gems = Data::GetGemsPack(request.pack)});
    return {success, static_cast<int32_t>(request.pack)};
}

} // namespace

void AddStoreHandlers(Router& router) {
    router.Add(BuyResource);
    router.Add(BuyShield);
    router.Add(BuyGem);
}

} // namespace Velmor::Tarrowind::Server
