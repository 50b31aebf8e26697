/*
 * Runs each request as one transaction on the world. Handle finds the route, checks access, brings
 * the world up to the clock and calls the handler; Transact then saves the result, or undoes it
 * and passes the exception on. The constructor registers the handlers, loads the store if there is
 * one, and populates a world without accounts.
 */
#include "server/Realm.h"

#include "protocol/SocialMessages.h"
#include "server/handlers/Engagements.h"
#include "server/model/Timers.h"
#include "server/world/Population.h"
#include "server/world/Recruitment.h"
#include "server/world/Wars.h"

namespace Velmor::Tarrowind::Server {
namespace {

/// The server has no timers of its own: before each request, the world catches up with the clock.
void CatchUp(Context& context) {
    World& world = context.world;
    AdvanceRecruitment(world, context.now);
    // Each war matched just now is announced to the members of both its sides.
    for (const int64_t warID : MatchWars(world, context.now))
        for (const Data::Clan& side : world.wars[warID].sides)
            for (const Account* member : world.MembersOf(side.id))
                context.Push(member->id, Answer::WarStarted{static_cast<int32_t>(warID)});
    AdvanceWars(world, context.now);
    // The session may have no account, before a login or after a deletion.
    if (world.accounts.Find(context.session.accountID))
        Advance(context.me(), context.now);
}

bool Admits(Access access, const Account* account) {
    // Without an account only routes open to anyone pass; a banned account also passes those
    // marked evenIfBanned.
    return access == Access::anyone || (account && (access == Access::evenIfBanned || !account->banned));
}

} // namespace

Realm::Realm(const std::filesystem::path& folder, DateTime now) {
    for (const auto add : {AddAccountHandlers, AddBaseHandlers, AddArmyHandlers, AddResearchHandlers, AddStoreHandlers,
                           AddBattleHandlers, AddCampaignHandlers, AddClanHandlers, AddWarHandlers, AddChatHandlers,
                           AddRankingHandlers, AddDemoHandlers})
        add(_router);
    if (!folder.empty()) {
        std::filesystem::create_directories(folder);
        _store.emplace(folder / "world.sqlite").Load(_world);
    }
    if (_world.accounts.all().empty())
        Transact([&] { Populate(_world, now); });
}

Data::Bytes Realm::Handle(Context& context, RequestsID id, Packet& packet) {
    // Looked up before the transaction, so an unknown id throws before the world is touched.
    const Route& route = RouteOf(id);
    if (!Admits(route.access, _world.accounts.Find(context.session.accountID)))
        return route.refuse(packet, refused);
    Data::Bytes answer;
    Transact([&] {
        CatchUp(context);
        answer = route.handle(context, packet);
    });
    return answer;
}

Data::Bytes Realm::Refuse(RequestsID id, Packet& packet, int32_t status) const {
    return RouteOf(id).refuse(packet, status);
}

void Realm::Leave(Context& context) {
    Transact([&] { AbandonEngagement(context); });
}

const Route& Realm::RouteOf(RequestsID id) const {
    const Route* route = _router.Find(id);
    if (!route)
        throw PacketError(fmt::format("There is no request {}.", static_cast<int32_t>(id)));
    return *route;
}

void Realm::Transact(const std::function<void()>& change) {
    Save(); // Whatever was arranged from outside must not be undone with a failed request.
    try {
        change();
        // Inside the try, so that a failed save undoes the change as a failed handler does.
        Save();
    } catch (...) {
        _world.Undo();
        throw;
    }
}

void Realm::Save() {
    if (_store && _world.hasChanges())
        _store->Save(_world);
    // Comes after the store's save: had that thrown, the changes could still be undone. It also
    // runs when there is no store.
    _world.Keep();
}

} // namespace Velmor::Tarrowind::Server
