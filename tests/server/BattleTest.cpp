/*
 * Fights raids and campaign battles as a client would and checks how the server settles them for
 * both sides. A raid runs from a search through its start and the reported frames to the end, and
 * the server accepts only the target it has offered. What is then taken from the victim, shown in
 * its report and replayed has to agree with the attacker's result. The campaign tests follow the
 * areas from locked to contested, freed and rebuilt, and the defence test checks its payout.
 */
#include "battle/Replay.h"
#include "server/ServerTest.h"
#include "server/rules/Rulebook.h"

namespace Testing {
namespace {

using Data::BattleType;
using Raids = VeteranTest;
using Campaigns = VeteranTest;

/// In the storages and the mines.
double GoldOf(const Server::Account& account) {
    // A raid can empty mines as well as storages, so a comparison of before and after needs the
    // sum of both.
    double gold = account.stock.gold;
    for (const Server::Structure& building : account.buildings)
        gold += building.kind == BuildingID::mine ? building.produce : 0;
    return gold;
}

TEST_F(Raids, EachSearchCostsGoldAndFindsAnotherBaseOfTheSameLevel) {
    int64_t last = 0;
    // Ten searches at 200 gold each use up the stock, so the eleventh finds nothing and returns
    // target 0.
    me().stock.gold = 10 * 200;
    for (int search = 0; search < 10; ++search) {
        const auto found = client.Ask<Answer::BattleFind>(Request::BattleFind{});
        // The exchange stores the new target and hands back the previous one, so this compares
        // neighbouring searches only.
        ASSERT_NE(found.target, std::exchange(last, found.target));
        EXPECT_EQ(server.world().accounts[found.target].commandCenterLevel(), 5);
    }
    EXPECT_EQ(client.Ask<Answer::BattleFind>(Request::BattleFind{}).target, 0);
    // Neither a target that wasn't offered nor another type of battle against the offered one may
    // start.
    EXPECT_FALSE(StartBattle(client, last + 1, BattleType::normal).confirmed());
    EXPECT_FALSE(StartBattle(client, last, BattleType::war).confirmed());
    EXPECT_EQ(client.Ask<Answer::BattleEnd>(Request::BattleEnd{true, 100}).trophies, 0);
}

TEST_F(Raids, APersonIsPlunderedShieldedAndCanReplayIt) {
    // From here on server.Account() is the victim, while me() remains the attacker.
    const auto victim = server.CreateAccount(Start::veteran, "Victim");
    // With no hero at home, the loot is what the simulation yields and the replay below can
    // reproduce it. The next test covers a base with a hero.
    server.Account().hero.reset();
    server.Account().email = "victim@example.org";
    // Leaves the victim as the only opponent of level 5, so the search has to find it.
    for (const auto& [id, account] : server.world().accounts.all())
        if (account.isComputer())
            server.world().accounts.Edit(id).computerLevel = std::min(account.computerLevel, 4);
    const Server::Account before = server.Account();
    // Pays for exactly one search. The stock is then zero, and any gold credited at the end would
    // show.
    me().stock.gold = 200;

    const auto found = client.Ask<Answer::BattleFind>(Request::BattleFind{});
    ASSERT_EQ(found.target, victim.accountID);
    // The attacker must not learn the victim's address.
    EXPECT_EQ(found.opponent->data->email, "");
    ASSERT_TRUE(StartBattle(client, found.target, BattleType::normal).confirmed());
    DeployAll(client);
    client.Send(Request::BattleFrame{{2, {{before.units[0].id, 2, 22}}}});
    const auto result = client.Ask<Answer::BattleEnd>(Request::BattleEnd{true, 900});

    ASSERT_GT(result.stars, 0);
    EXPECT_EQ(result.unitsDeployed, 94) << "The victim's own unit cannot be deployed.";
    EXPECT_TRUE(me().units.empty());
    EXPECT_EQ(me().stock.gold, 0) << "Loot is credited as the client reports it, not again at the end.";
    // Both accounts began as the same kind of veteran, so the victim's earlier trophies serve as
    // the attacker's starting count.
    EXPECT_EQ(me().trophies, before.trophies + result.trophies);
    EXPECT_GT(result.lootedGold, 0);
    EXPECT_EQ(GoldOf(server.Account()), GoldOf(before) - result.lootedGold);
    EXPECT_EQ(server.Account().shieldEnd, testEpoch + 3h);

    WireClient other = Connect();
    const Request::Auth login{"device", victim.password};
    // The login reports what is unread, and fetching the list marks it as read. The second login
    // therefore has to come after the fetch.
    EXPECT_EQ(other.Ask<Answer::Auth>(login).unreadBattleReports, 2);
    const auto item = other.Ask<Answer::BattleReports>(Request::BattleReports{}).reports.at(0);
    EXPECT_EQ(item.trophies, -result.trophies);
    EXPECT_EQ(other.Ask<Answer::Auth>(login).unreadBattleReports, 0);
    // Playing the stored report again must give the same stars and gold, so the simulation may not
    // depend on anything outside the report.
    const BattleOutcome replayed = PlayToEnd(*other.Ask<Answer::BattleReport>(Request::BattleReport{item.id}).report);
    EXPECT_EQ(replayed.stars, result.stars);
    EXPECT_EQ(replayed.loot.looted.gold, result.lootedGold);
}

TEST_F(Raids, AgainstAWanderingHeroTheLootIsWhatTheClientCounted) {
    const auto victim = server.CreateAccount(Start::veteran, "Victim");
    const int64_t heroID = server.Account().hero->id;
    const double goldBefore = GoldOf(server.Account());
    for (const auto& [id, account] : server.world().accounts.all())
        if (account.isComputer())
            server.world().accounts.Edit(id).computerLevel = 4;
    me().stock.gold = 200;

    const auto found = client.Ask<Answer::BattleFind>(Request::BattleFind{});
    ASSERT_EQ(found.target, victim.accountID);
    ASSERT_TRUE(StartBattle(client, found.target, BattleType::normal).confirmed());
    DeployAll(client);
    // The client reports where the victim's hero stands, so the loot comes from the kills it
    // reports instead.
    client.Send(Request::BattleFrame{{.frame = 2, .opHeroes = {{heroID, 22, 22}}}});
    client.Send(Request::PVEEnemyKilled{1234, 0, 0});
    // The negative gold counts as zero: the totals are 1234 + 0 gold and 0 + 321 power.
    client.Send(Request::PVEEnemyKilled{-50, 321, 0});
    const auto result = client.Ask<Answer::BattleEnd>(Request::BattleEnd{true, 900});

    EXPECT_EQ(std::tuple(result.lootedGold, result.lootedPower, result.lootedWood), std::tuple(1234, 321, 0));
    // The victim loses exactly what the attacker is told it looted.
    EXPECT_EQ(GoldOf(server.Account()), goldBefore - 1234);
    WireClient other = Connect();
    other.LogIn(victim.password);
    const auto item = other.Ask<Answer::BattleReports>(Request::BattleReports{}).reports.at(0);
    EXPECT_EQ(std::pair(item.gold, item.power), std::pair(1234, 321));
}

TEST_F(Raids, WalkingAwayDoesNotEscapeADefeat) {
    // The map runs in order of its keys, so hanging up comes last, when no other way needs the
    // connection any more.
    const std::map<std::string, std::function<void()>> ways{
        {"a new login", [&] { client.LogIn(client.password); }},
        {"a new search", [&] { client.Ask<Answer::BattleFind>(Request::BattleFind{}); }},
        {"hanging up", [&] { server.DropConnections(); }},
    };
    for (const auto& [way, walkAway] : ways) {
        // Read anew each round, because the defeat before has already lowered it.
        const int trophies = me().trophies;
        StartBattle(client, client.Ask<Answer::BattleFind>(Request::BattleFind{}).target, BattleType::normal);
        // One unit is in the field and no BattleEnd follows, so the server has to settle the
        // battle on its own.
        client.Send(Request::BattleFrame{{1, {{me().units[0].id, 2, 22}}}});
        walkAway();
        EXPECT_LT(me().trophies, trophies) << way;
    }
}

TEST_F(Campaigns, ALockedAreaCanBeNeitherAttackedNorCleared) {
    // Too low for the second area, so campaign number 1 is locked while 0 stays open.
    me().First(BuildingID::commandcenter).level = 3;
    const auto attack = [&](int number) {
        const Request::PVEAttackStart request{.opponent = Data::PVEOpponentData(), .campaignNumber = number};
        return client.Ask<Answer::PVEAttackStart>(request).confirmed();
    };
    // One number below the range, the locked area, and one far beyond the range.
    for (const int number : {-1, 1, INT32_MAX})
        EXPECT_FALSE(attack(number)) << number;

    // With a battle under way, the kill below is refused for its area and not for want of a
    // battle.
    ASSERT_TRUE(attack(0));
    const size_t fiends = me().fiends.size();
    // The last fiend of the list belongs to an area that is still locked.
    client.Send(Request::PVEGloomfiendKilled{me().fiends.back().id});
    const auto obstacle = std::ranges::find_if(
        me().campaignBuildings, [](const Server::Structure& it) { return it.area == 2 && Data::IsObstacle(it.kind); });
    EXPECT_EQ(client.Status(Request::CampaignRemove{obstacle->id}), 0);
    EXPECT_EQ(me().fiends.size(), fiends);
}

TEST_F(Campaigns, AnAreaIsFreedAndRebuiltBeforeTheNextIsContested) {
    // The client is shown the houses of the contested area only, so the result moves from four
    // ones to four twos once area 1 is free.
    const auto houseAreas = [&] {
        std::multiset<int> areas;
        for (const auto& building : client.Sync().campaignBuildings)
            if (building->global_id == BuildingID::gloomfiendhouse)
                areas.insert(building->campaign_id);
        return areas;
    };
    // Copied as a cell, so the place can still be built on after its house is gone.
    const Server::Cell plot =
        std::ranges::find(me().campaignBuildings, BuildingID::gloomfiendhouse, &Server::Structure::kind)->cell;
    const auto build = [&](BuildingID kind, int area) {
        return client.Status(Request::Build{"", kind, plot.x, plot.y, 1, Layout::home, 0, true, area});
    };
    EXPECT_THAT(houseAreas(), testing::ElementsAre(1, 1, 1, 1));
    // The area is still contested, so nothing can be built there yet.
    EXPECT_EQ(build(BuildingID::apartment, 1), 0);

    ASSERT_TRUE(client.Ask<Answer::PVEAttackStart>(Request::PVEAttackStart{Data::PVEOpponentData()}).confirmed());
    const size_t army = me().units.size();
    client.Send(Request::PVEAttackFrame{{1, {{me().units[0].id}}}});
    // The loop runs over one snapshot of the fiends, so the kills it sends don't disturb it.
    for (const auto& fiend : client.Sync().campaignGloomfiends)
        client.Send(Request::PVEGloomfiendKilled{fiend->id, -1});
    EXPECT_EQ(client.Ask<Answer::PVEAttackEnd>(Request::PVEAttackEnd{}).unitsDeployed, 1);
    EXPECT_EQ(me().units.size(), army - 1);
    EXPECT_THAT(houseAreas(), testing::ElementsAre(2, 2, 2, 2));

    // Freeing area 1 opens building there but not in area 3.
    EXPECT_EQ(build(BuildingID::powerplant, 3), 0);
    EXPECT_EQ(build(BuildingID::blaster, 1), Answer::Build::maxLimitReached);
    EXPECT_EQ(build(BuildingID::powerplant, 1), success);
    // The first power plant stands on this very cell, yet the answer names the limit, so that is
    // checked before the place.
    EXPECT_EQ(build(BuildingID::powerplant, 1), Answer::Build::maxLimitReached);

    // The list starts with an obstacle. Its removal takes time and shows as construction, and
    // after 10 seconds the next building has moved to the front.
    const int64_t obstacle = me().campaignBuildings.front().id;
    EXPECT_EQ(client.Status(Request::CampaignRemove{obstacle}), success);
    EXPECT_TRUE(client.Sync().campaignBuildings.front()->is_constructing);
    server.SkipTime(10s);
    EXPECT_NE(client.Sync().campaignBuildings.front()->id, obstacle);
    EXPECT_EQ(client.Sync().campaignBuildings.back()->global_id, BuildingID::powerplant);
}

// The client reports gold alone, and the server adds the same share of power and wood. If a wave's
// full loot were 1000 gold and 600 power, 500 reported gold would bring 300 power.
TEST_F(Campaigns, ADefencePaysPowerAndWoodInStepWithTheGoldReported) {
    const Server::Resources all = Server::Rules().WaveLoot(5);
    // Starting from nothing makes the stock equal to the payout.
    me().stock = {};
    client.Ask<Answer::PVEDefenseBattleStart>(Request::PVEDefenseBattleStart{Data::PVEOpponentData()});
    client.Send(Request::PVEEnemyKilled{all.gold / 2});
    const auto result = client.Ask<Answer::PVEDefenseBattleEnd>(Request::PVEDefenseBattleEnd{});
    EXPECT_EQ(me().stock, (Server::Resources{all.gold / 2, all.power / 2, all.wood / 2}));
    EXPECT_EQ(me().stock, (Server::Resources{result.lootedGold, result.lootedPower, result.lootedWood}));
    // Ending the defence a second time must not pay again.
    EXPECT_EQ(client.Ask<Answer::PVEDefenseBattleEnd>(Request::PVEDefenseBattleEnd{}).lootedPower, 0);
}

} // namespace
} // namespace Testing
