#include "data/Rules.h"
#include "protocol/AccountMessages.h"
#include "server/handlers/Router.h"
#include "server/handlers/Secrets.h"

namespace Velmor::Tarrowind::Server {
namespace {

using Answer::success;
using std::chrono::days;
using std::chrono::hours;

constexpr int32_t noGems = 2;

struct ResourcePack {
    Resource resource;
    double shareOfRoom;
    bool isFree = false;
};

/// In the order of BuyResourcePack.
constexpr std::array<ResourcePack, 12> resourcePacks{{
    {&Resources::gold, 0.1},
    {&Resources::gold, 0.5},
    {&Resources::gold, 1},
    {&Resources::power, 0.1},
    {&Resources::power, 0.5},
    {&Resources::power, 1},
    {&Resources::wood, 0.1},
    {&Resources::wood, 0.5},
    {&Resources::wood, 1},
    {&Resources::gold, 0.1, true},
    {&Resources::power, 0.1, true},
    {&Resources::wood, 0.1, true},
}};

struct ShieldPack {
    int gems;
    hours duration; ///< It cannot be bought again for as long.
};

/// Numbered from 1.
constexpr std::array<ShieldPack, 3> shieldPacks{{{10, hours(23)}, {100, days(5)}, {250, days(35)}}};

Answer::BuyResource BuyResource(Context& context, const Request::BuyResource& request) {
    const auto number = static_cast<int32_t>(request.pack);
    if (number < 0 || number >= std::ssize(resourcePacks))
        return {refused, number};
    Account& me = context.me();
    const auto& [resource, shareOfRoom, isFree] = resourcePacks[number];
    Resources goods;
    goods.*resource = static_cast<int>((me.Capacity().*resource - me.stock.*resource) * shareOfRoom);
    if (!isFree && !me.Pay({.gems = Data::GetResourceGemCost(goods.gold, goods.power, goods.wood)}))
        return {noGems, number};
    me.Receive(goods);
    return {success, number};
}

Answer::BuyShield BuyShield(Context& context, const Request::BuyShield& request) {
    if (request.pack < 1 || request.pack > std::ssize(shieldPacks))
        return {refused};
    Account& me = context.me();
    const ShieldPack& pack = shieldPacks[request.pack - 1];
    DateTime& cooldownEnd = me.shieldCooldowns[request.pack - 1];
    if (context.now < cooldownEnd)
        return {refused};
    if (!me.Pay({.gems = pack.gems}))
        return {noGems};
    me.shieldEnd = std::max(me.shieldEnd, context.now) + pack.duration;
    cooldownEnd = context.now + pack.duration;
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
