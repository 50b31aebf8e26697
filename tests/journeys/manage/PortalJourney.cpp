/*
 * Summons the hero at the portal and raises its level, by waiting and by gems. The server's
 * account holds the true level, while the game keeps its own copy and timers, so the tests compare
 * both and count the requests to show that each task ends once. Restarts, refusals, leaving home
 * and a damaged level table are put in between to see that neither side drifts from the other.
 */
#include "game/common/Tutorial.h"
#include "game/screens/army/UI_SummonPortal.h"
#include "game/screens/home/UI_Main.h"
#include "game/world/overlay/UI_Bar.h"
#include "journeys/manage/ArmyJourney.h"

namespace Testing {
namespace {

class PortalJourney : public ArmyJourney {
protected:
    void SetUp() override { Play(Start::veteran); }

    void OpenPortal() { Open(BuildingID::portal, "heroUpgrade"); }
    int HeroLevel() { return server.Account().LevelOf(Data::HeroID::sylvia); }
    // The level as the game shows it, which can differ from HeroLevel when an answer was missed or
    // applied twice.
    static int ShownLevel() { return ResearchSubject(Data::HeroID::sylvia).level(); }

    void Upgrade() {
        OpenPortal();
        game.Tap("Portal/Upgrade");
        game.RunFor(250ms);
        Close("Portal");
    }

    // Clears the hero in the account and in the local settings, then restarts so that the game
    // builds its home without one.
    void ForgetTheHero() {
        server.Account().hero.reset();
        Settings::SetInt(Tutorial::Key::heroSummoned, 0);
        game.Restart();
    }
};

TEST_F(PortalJourney, SummonsTheHeroOnce) {
    ForgetTheHero();
    OpenPortal();
    game.Tap("Portal/Summon");
    // The summoning takes about ten seconds: after 9 the server has no hero yet, after 11 it has.
    game.RunFor(9s);
    EXPECT_TRUE(game.Shown("Main/Shop"));
    EXPECT_FALSE(server.Account().hero);
    Look("manage/portal-summoning");

    game.RunFor(2s);
    EXPECT_TRUE(server.Account().hero);
    EXPECT_TRUE(First(BuildingID::portal).currentHero);
    // The stored start time must go once the summoning is done, or a later start would take it up
    // again.
    EXPECT_FALSE(Settings::HasKey(UI_SummonPortal::taskStartTime_key));
    OpenPortal();
    EXPECT_FALSE(game.Shown("Portal/Summon"));
    EXPECT_EQ(Sent(RequestsID::SUMMONHERO), 1);
}

TEST_F(PortalJourney, ASummonOutlastsARestart) {
    ForgetTheHero();
    game.RunFor(10s);
    OpenPortal();
    game.Tap("Portal/Summon");
    // The start time is kept in the settings, which lets the summoning go on after the restart.
    game.Restart();
    game.RunUntil([&] { return server.Account().hero.has_value(); }, 20s);
}

TEST_F(PortalJourney, ARefusedSummonIsNotRepeated) {
    ForgetTheHero();
    server.script().RefuseNext(RequestsID::SUMMONHERO);
    OpenPortal();
    game.Tap("Portal/Summon");
    // More than twice the length of a summoning, so a repeated request would show up in the count.
    game.RunFor(25s);
    EXPECT_FALSE(First(BuildingID::portal).currentHero);
    EXPECT_EQ(Sent(RequestsID::SUMMONHERO), 1);
}

TEST_F(PortalJourney, UpgradesTheHeroByWaitingAndByGems) {
    const Server::Resources before = server.Account().stock;
    OpenPortal();
    EXPECT_EQ(game.Text("Portal/Title"), "SYLVIA");
    EXPECT_EQ(game.Text("Portal/Damage"), "Damage per second: 60+10");
    EXPECT_EQ(game.Text("Portal/Hitpoints"), "Hitpoints: 780+120");
    EXPECT_EQ(game.Text("Portal/Regeneration"), "Regeneration Time: 75+15");
    EXPECT_EQ(game.Text("Portal/Requirement"), "COMMAND CENTER LEVEL REQUIRED: 3");
    Close("Portal");

    Upgrade();
    EXPECT_EQ(server.Account().stock.wood, before.wood - 1700);
    // Half of the upgrade's 210 seconds, hence the bar at 0.5; the second half ends it.
    Skip(105s);
    const Ref<UI_Bar> bar = First(BuildingID::portal).UpgradeBar;
    EXPECT_TRUE(bar->object().active());
    EXPECT_NEAR(bar->bar->fill(), 0.5, 0.02);
    Skip(105s);
    game.RunFor(250ms);
    EXPECT_FALSE(bar->object().active());
    EXPECT_EQ(HeroLevel(), 6);
    EXPECT_EQ(ShownLevel(), 6);

    Upgrade();
    // Read while the upgrade runs and before it is finished with gems, because the price depends
    // on the time that is left.
    const int price = UI_SummonPortal::instanse()->UpgradeCost();
    Open(BuildingID::portal, "heroUpgradeInstant");
    EXPECT_EQ(HeroLevel(), 7);
    EXPECT_EQ(ShownLevel(), 7);
    EXPECT_GT(price, 0);
    EXPECT_EQ(server.Account().stock.gems, before.gems - price);
    // One request for the upgrade that ran its time and one for the one paid with gems.
    EXPECT_EQ(Sent(RequestsID::HEROUPGRADE), 2);
}

TEST_F(PortalJourney, RefusalsChangeNothing) {
    // The game is not told that the wood is gone, so it still sends the request and the server has
    // to turn it down.
    const int wood = std::exchange(server.Account().stock.wood, 0);
    Upgrade();
    server.Account().stock.wood = wood;
    server.script().RefuseNext(RequestsID::RESEARCH);
    Upgrade();
    // One refused for want of wood, one by the script.
    EXPECT_EQ(Sent(RequestsID::RESEARCH), 2);
    EXPECT_FALSE(First(BuildingID::portal).heroUpgrading);

    Upgrade();
    // Again unknown to the game: the request goes out, is refused, and the upgrade keeps running
    // at level 5.
    server.Account().stock.gems = 0;
    Open(BuildingID::portal, "heroUpgradeInstant");
    EXPECT_EQ(Sent(RequestsID::INSTANTRESEARCH), 1);
    EXPECT_TRUE(First(BuildingID::portal).heroUpgrading);
    EXPECT_EQ(HeroLevel(), 5);
    EXPECT_EQ(ShownLevel(), 5);
}

TEST_F(PortalJourney, AnUpgradeEndsOnceEvenAwayFromHome) {
    Upgrade();
    game.Restart();
    game.RunUntil([] { return First(BuildingID::portal).heroUpgrading; });

    // As a battle does.
    UI_Main::instanse()->SetStatus(false);
    // With the home cleared there is no portal left to notice the end, so the upgrade has to
    // finish without the building.
    home().Clear();
    game.Step();
    Skip(210s);
    // An answer nobody asked for arrives after the end; it must not raise the level a second time.
    server.Push(Answer::InstantResearch{Answer::success});
    game.RunFor(250ms);
    EXPECT_EQ(ShownLevel(), 6);
    const auto upgrades = Received<Request::HeroUpgrade>();
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0].databaseID, server.Account().hero->id);
}

TEST_F(PortalJourney, PricesAnUpgradeWhoseEndIsCenturiesAway) {
    Upgrade();
    // Puts the game's clock back to its default value, which moves the end centuries away. A price
    // that overflowed could turn negative.
    player().data->nowTime = {};
    game.RunFor(250ms);
    EXPECT_GT(UI_SummonPortal::instanse()->UpgradeCost(), 0);
}

TEST_F(PortalJourney, ShowsWhatItCanOfAnOddTable) {
    // A reference to the game's live table, so each change below counts from the next opening of
    // the portal.
    auto& table = player().initializationData->serverHeros;
    OpenPortal();
    EXPECT_GT(Fill("Portal/Hitpoints/Gain"), 0);
    Close("Portal");
    // Without the highest level there is nothing to measure the bars by.
    table.pop_back();
    OpenPortal();
    EXPECT_EQ(game.Text("Portal/Hitpoints"), "Hitpoints: 780+120");
    EXPECT_EQ(Fill("Portal/Hitpoints/Gain"), 0);
    Close("Portal");

    // The table now lacks its first levels too, so rows can no longer be found by counting from
    // the start; the price must still be 1700.
    table.erase(table.begin(), table.begin() + 5);
    OpenPortal();
    EXPECT_EQ(game.Text("Portal/Upgrade/Price"), "1700");
    Close("Portal");

    table.clear();
    OpenPortal();
    EXPECT_FALSE(game.Shown("Portal/Upgrade"));
}

} // namespace
} // namespace Testing
