/*
 * Writes clans and wars straight into the server's world, so that tests need not play their way
 * there. The war builds on the founding: it fills a clan, enters a search for it and runs the
 * matching itself.
 */
#include "journeys/harness/Clans.h"

#include "data/Text.h"
#include "server/world/Wars.h"

namespace Testing {

using namespace Velmor::Tarrowind;

void FoundClan(Server::LocalServer& server, int64_t accountID, Data::ClanRank rank, int companions) {
    Server::World& world = server.world();
    Server::Clan clan{.id = world.NewID()};
    clan.profile = {.name = Data::EncodeString("Ember Watch"), .level = 3, .xp = 700, .trophies = 1840, .pattern = 9};
    clan.profile.patternColor = "FFE08A";
    clan.profile.backgroundColor = "1F7F8C";
    world.JoinClan(world.accounts.Edit(accountID), world.clans.Add(clan).id, rank, server.now());
    for (const Server::Account* loner : world.MembersOf(0))
        if (loner->computerLevel > 1 && companions-- > 0)
            world.JoinClan(world.accounts.Edit(loner->id), clan.id, Data::ClanRank::member, server.now());
}

void LeadClanToWar(Server::LocalServer& server, std::chrono::seconds age) {
    constexpr int smallestWar = 5;
    Server::World& world = server.world();
    FoundClan(server, server.Account().id, Data::ClanRank::leader, smallestWar - 1);

    const int64_t clanID = server.Account().clanID;
    Server::WarSearch search{server.Account().name, {}, server.now()};
    for (const Server::Account* member : world.MembersOf(clanID))
        search.roster.push_back(member->id);
    world.clans.Edit(clanID).search = search;

    server.SkipTime(std::chrono::minutes(1));
    const std::vector<int64_t> wars = MatchWars(world, server.now());
    if (wars.empty())
        throw std::logic_error("The clan found no enemy");
    // Matching happens a minute after the search began, so the start is reset to make the war
    // exactly as old as asked.
    world.wars.Edit(wars.front()).start = server.now();
    server.SkipTime(age);
}

} // namespace Testing
