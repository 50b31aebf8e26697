/*
 * Plays the client's part in running a base and checks both the status of each answer and the
 * state the server keeps. NewBase starts from a newcomer's account and OldBase from a veteran's,
 * where research, brewing and big camps are available. Time passes through SkipTime, so anything
 * that is built, trained or produced is checked after a skip of known length. Requests within a
 * test build on each other: an earlier one often uses up the builder, forge or limit that makes a
 * later one fail.
 */
#include "server/ServerTest.h"
#include "server/rules/Rulebook.h"

namespace Testing {
namespace {

using enum BuildingID;
using enum Answer::Build::Refusal;
using Data::ResearchType;
using NewBase = NewcomerTest;
using OldBase = VeteranTest;

Request::Build BuildAt(BuildingID kind, int x, int y, int level = 0) {
    return {.kind = kind, .x = x, .y = y, .level = level};
}

// No AddResource is sent, so the starting stock has to pay for every step. The order is that of
// the tutorial.
TEST_F(NewBase, GetsThroughTheTutorialWithoutItsGrant) {
    EXPECT_EQ(client.Status(BuildAt(blaster, 22, 22)), success);
    server.SkipTime(10s);
    EXPECT_TRUE(server.Account().Has(blaster, 1));
    EXPECT_EQ(client.Status(BuildAt(portal, 19, 22)), success);
    EXPECT_EQ(client.Status(Request::SummonHero{}), success);
    EXPECT_EQ(client.Status(BuildAt(workercabin, 22, 20)), success);
    EXPECT_EQ(client.Status(BuildAt(camp, 21, 25)), success);
    server.SkipTime(60s);
    // Level 0 means the camp is still under construction after a minute, which gives InstantBuild
    // something to finish.
    EXPECT_TRUE(server.Account().Has(camp, 0));
    EXPECT_EQ(client.Status(Request::InstantBuild{me().First(camp).id}), success);
    EXPECT_EQ(client.Status(BuildAt(barracks, 25, 22)), success);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(client.Status(Request::Train{UnitID::mudclad}), success);
    EXPECT_EQ(client.Status(BuildAt(powerplant, 19, 19)), success);
    server.SkipTime(10s);
    // Only two charges may have touched the gems, which leaves 247.
    EXPECT_EQ(me().stock.gems, 500 - 250 - 3);

    const auto found = client.Ask<Answer::BattleFind>(Request::TutorialBattleFind{});
    ASSERT_EQ(found.opponent->data->id, 971);
    ASSERT_TRUE(StartBattle(client, found.target, Data::BattleType::normal).confirmed());
    DeployAll(client);
    const auto result = client.Ask<Answer::BattleEnd>(Request::BattleEnd{false, 2400});
    EXPECT_EQ(result.unitsDeployed, 5);
    EXPECT_EQ(result.stars, 3);
    EXPECT_EQ(client.Status(BuildAt(mine, 10, 10)), success);
}

TEST_F(NewBase, HasRoomForTheGrantAndNoMoreThanItsCapacity) {
    const Server::Resources start = me().stock;
    // The negative amount is ignored rather than deducted, so power stays as it was.
    client.Send(Request::AddResource{1000, -5, 500, 0});
    EXPECT_EQ(me().stock, (Server::Resources{start.gold + 1000, start.power, 500, start.gems}));
    // Adding the largest integer to a stock above zero must stop at the capacity and not overflow.
    client.Send(Request::AddResource{INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX});
    EXPECT_EQ(me().stock, me().Capacity());
}

TEST_F(NewBase, RefusesBuildingWithTheReasonThatTheClientKnows) {
    EXPECT_EQ(client.Status(BuildAt(mine, 24, 24)), placeTaken);
    EXPECT_EQ(client.Status(BuildAt(mine, 43, 0)), placeTaken);
    // Adding the building's size to such an x must not wrap around to a valid cell.
    EXPECT_EQ(client.Status(BuildAt(mine, INT32_MAX, -1)), placeTaken);
    EXPECT_EQ(client.Status(BuildAt(wall, 0, 0)), maxLimitReached);
    EXPECT_EQ(client.Status(BuildAt(mine, 0, 0, 2)), maxLevel);
    // This vault sets up the next two refusals: it uses up the limit of one vault and occupies the
    // builder.
    EXPECT_EQ(client.Status(BuildAt(vault, 42, 42)), success);
    EXPECT_EQ(client.Status(BuildAt(vault, 0, 0)), maxLimitReached);
    EXPECT_EQ(client.Status(BuildAt(mine, 0, 0)), noBuilder);
    // The vault is finished by now, so the builder is free and the refusals below have other
    // reasons.
    server.SkipTime(5s);
    EXPECT_EQ(client.Status(Request::Upgrade{me().First(vault).id}), maxLevel);
    EXPECT_EQ(client.Status(BuildAt(workercabin, 0, 0)), success);
    EXPECT_EQ(client.Status(BuildAt(workercabin, 2, 0)), noResources);
}

// Of the first 65 seconds 5 go into construction, and the other 60 yield 300 gold, or 5 a second.
// A boosted minute adds 600, which makes 900.
TEST_F(NewBase, ProducesFromTheEndOfConstructionAndTwiceAsFastWhileBoosted) {
    client.Status(BuildAt(mine, 0, 0));
    const int64_t id = me().First(mine).id;
    const Data::Building site = BuildingOf(client.Sync(), id);
    EXPECT_TRUE(site.level == 0 && site.isConstructing && site.buildTime == 5);

    server.SkipTime(65s);
    EXPECT_EQ(BuildingOf(client.Sync(), id).goldStorage, 300);
    EXPECT_EQ(client.Status(Request::Boost{id}), success);
    server.SkipTime(60s);
    EXPECT_EQ(BuildingOf(client.Sync(), id).goldStorage, 900);

    // Leaves room for just 100, so collecting takes 100 and the other 800 stay in the mine.
    me().stock.gold = me().Capacity().gold - 100;
    EXPECT_EQ(client.Ask<Answer::Collect>(Request::Collect{id}).amount, 100);
    EXPECT_EQ(BuildingOf(client.Sync(), id).goldStorage, 800);

    const int gems = me().stock.gems;
    // The mine is already finished, so this succeeds without charging gems or raising it a further
    // level.
    EXPECT_EQ(client.Status(Request::InstantBuild{id}), success);
    EXPECT_TRUE(me().Has(mine, 1));
    EXPECT_EQ(me().stock.gems, gems);
}

TEST_F(OldBase, HasEveryKindAndShowsItsStockInItsStorages) {
    for (const BuildingID kind : Data::valuesOf<BuildingID>)
        EXPECT_TRUE(me().Count(kind) > 0 || Data::IsObstacle(kind) || kind == gloomfiendhouse) << Data::NameOf(kind);
    me().stock.gold = 77'777;
    int shown = 0;
    for (const auto& building : client.Sync().buildings) {
        // A mine's storage holds gold not yet collected, which isn't part of the stock. The rest
        // must add up exactly, so splitting the stock over the storages may not lose a coin to
        // rounding.
        shown += building->id == mine ? 0 : building->goldStorage;
        EXPECT_LE(building->goldStorage, building->goldCapacity);
    }
    EXPECT_EQ(shown, 77'777);
}

TEST_F(OldBase, KeepsItsTwoLayoutsApart) {
    // A copy, so tower.cell still names the original place after the moves below.
    const Server::Structure tower = me().First(blaster);
    const int64_t unplaced = me().First(nuke).id;
    const auto placeForWar = [&](Server::Cell cell) {
        // The placingID puts a building that already exists into the war layout instead of buying
        // a new one.
        return client.Status(Request::Build{.x = cell.x, .y = cell.y, .layout = Layout::war, .placingID = unplaced});
    };
    EXPECT_EQ(client.Status(Request::Replace{tower.id, 0, 0}), success);
    EXPECT_EQ(client.Status(Request::Replace{tower.id, 1, 0}), success) << "It is not in its own way.";
    // The tower has left this cell at home but still holds it in the war layout. The reverse is
    // true of (1, 0) on the next line.
    EXPECT_EQ(placeForWar(tower.cell), placeTaken);
    EXPECT_EQ(placeForWar({1, 0}), success);
    const Data::Building placed = BuildingOf(client.Sync(), unplaced);
    EXPECT_TRUE(placed.warX == 1 && placed.x != 1);
}

TEST_F(OldBase, TrainsInTurnAndHousesOnlyWhatFits) {
    // The queue needs empty camps for the count below to hold.
    me().units.clear();
    int ordered = 0;
    while (client.Status(Request::Train{UnitID::gunship}) == success)
        ++ordered;
    // A gunship takes 20 places and orders may reach twice the housing: with 200 places, 20
    // gunships.
    EXPECT_EQ(ordered, 2 * me().Housing(camp) / 20);

    // If the boost doubles training as it does mining, 10 + 2 * 10 = 30 seconds are done: 25 for
    // the first gunship and 5 for the second. The third waits its turn.
    server.SkipTime(10s);
    EXPECT_EQ(client.Status(Request::Boost{me().First(barracks).id}), success);
    server.SkipTime(10s);
    const auto units = client.Sync().units;
    EXPECT_TRUE(units[0]->ready);
    EXPECT_EQ(units[1]->trainedTime, 5);
    EXPECT_EQ(units[2]->trainedTime, 0);

    server.SkipTime(1h);
    // Also the index of the first gunship that finds the camps full. It is trained but not ready
    // until cancelling a housed one moves it up.
    const size_t housed = me().Housing(camp) / 20;
    const auto waiting = client.Sync().units.at(housed);
    EXPECT_TRUE(waiting->trained && !waiting->ready);
    EXPECT_EQ(client.Status(Request::CancelTrain{units[0]->databaseID}), success);
    EXPECT_TRUE(client.Sync().units.at(housed - 1)->ready);
}

TEST_F(OldBase, BrewsUpToTheLabsCapacity) {
    const Request::Brew zap{Data::SpellID::zap};
    EXPECT_EQ(client.Status(zap), success);
    EXPECT_EQ(client.Status(zap), success);
    EXPECT_EQ(client.Status(zap), Answer::Train::noCapacity);
    server.SkipTime(20s);
    const auto spells = client.Sync().spells;
    // The new spells follow six others, at 6 and 7. They brew one after the other, so only the
    // first is done.
    EXPECT_TRUE(spells.at(6)->ready && !spells.at(7)->ready);
    EXPECT_EQ(spells[6]->server->level, 2);
}

TEST_F(OldBase, ResearchShowsAUnitsTargetLevelAndAHerosPresentOne) {
    const auto research = [&](ResearchType type, const char* subject) {
        return client.Ask<Answer::Research>(Request::Research{type, subject}).research;
    };
    EXPECT_FALSE(research(ResearchType::unit, "mudclad")) << "It is at its highest level.";
    // A scout is a unit, so asking for it as a spell is refused.
    EXPECT_FALSE(research(ResearchType::spell, "scout"));
    EXPECT_EQ(research(ResearchType::unit, "scout")->level, 2);
    EXPECT_FALSE(research(ResearchType::spell, "heal")) << "The forge is busy.";
    // The hero's research isn't held up by the scout's, unlike the spell above.
    EXPECT_EQ(research(ResearchType::hero, "sylvia")->level, 5);
    EXPECT_EQ(me().LevelOf(UnitID::scout), 1);

    EXPECT_EQ(client.Status(Request::InstantResearch{ResearchType::hero, "sylvia"}), success);
    // Research and upgrade together raise the hero by one level, from 5 to 6.
    EXPECT_EQ(client.Status(Request::HeroUpgrade{me().hero->id}), success);
    server.SkipTime(1h);
    EXPECT_EQ(client.Sync().heroes.at(0)->level, 6);
    EXPECT_EQ(me().LevelOf(UnitID::scout), 2);
}

TEST_F(OldBase, AFallenHeroRecovers) {
    EXPECT_EQ(client.Status(Request::HeroRegen{me().hero->id}), success);
    server.SkipTime(30s);
    const auto fallen = client.Sync().heroes.at(0);
    EXPECT_TRUE(!fallen->battle_ready && fallen->RegeneratedTime == 30);
    // That makes 75 seconds in all, after which the counter is back at zero.
    server.SkipTime(45s);
    const auto recovered = client.Sync().heroes.at(0);
    EXPECT_TRUE(recovered->battle_ready && recovered->RegeneratedTime == 0);
}

TEST_F(NewBase, TheStoreChargesWhatTheClientShows) {
    using enum Data::BuyResourcePack;
    EXPECT_EQ(client.Status(Request::BuyResource{gold_2}), success);
    EXPECT_EQ(client.Status(Request::BuyResource{wood_Ad}), success);
    // Status 0 stands for a refusal here, and the stock below shows that refused purchases cost
    // nothing: the gems end at 493.
    EXPECT_EQ(client.Status(Request::BuyResource{Data::BuyResourcePack{12}}), 0);
    EXPECT_EQ(client.Status(Request::BuyShield{1}), success);
    EXPECT_EQ(client.Status(Request::BuyShield{1}), 0);
    EXPECT_EQ(client.Status(Request::BuyGem{.password = client.password}), success);
    EXPECT_EQ(client.Status(Request::BuyGem{Data::GemsPack::gem_pack_6, client.password}), 0);
    EXPECT_EQ(me().stock, (Server::Resources{3500, 2000, 100, 500 - 2 - 10 + 5}));
    EXPECT_EQ(client.Sync().shield1, testEpoch + 23h);
}

} // namespace
} // namespace Testing
