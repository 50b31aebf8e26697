/*
 * Follows a clan war from the search through preparation and battle day to the verdict and the
 * log. `WarTour` plays a real war on the server and gets through its stages by skipping time.
 * `WarJourney` pushes a war built by hand, which the server's world does not hold, to try the
 * largest size and faulty data.
 */
#include "game/screens/battle/UI_Battle.h"
#include "game/screens/battle/UI_Scout.h"
#include "journeys/social/SocialJourney.h"
#include "support/Log.h"

namespace Testing {
namespace {

class WarTour : public SocialTour {
protected:
    void SearchWithFive() {
        Tap("Peace/Start");
        const int own = IndexOf("Candidate/Name", me().name);
        // The player goes first, which is why the request later lists them in front. Their own row
        // has to lie beyond the first four, or it would be tapped twice. Confirm stays locked
        // until the fifth is in.
        for (int row : {own, 0, 1, 2, 3}) {
            EXPECT_FALSE(Usable("Roster/Confirm"));
            Tap(game.Find("Roster/Candidate", row)->Find("In"));
        }
        EXPECT_EQ(game.Text("Roster/Count"), "5 VS 5");
        Show("social/roster");
        Tap("Roster/Confirm");
    }

    // After the jump, the game needs a moment to receive and show what the server did meanwhile.
    void SkipTime(std::chrono::seconds time) {
        Skip(time);
        Settle();
    }

    void SelectEnemy(int position) {
        Tap("WarMap/Enemy");
        // The map takes time to travel to the enemy's side. The Home button shows that it has
        // arrived and its bases can be tapped.
        game.WaitFor("WarMap/Home");
        Tap("EnemyLand/Base", position);
    }

    void Attack(int position) {
        SelectEnemy(position);
        Tap("Orders/Attack");
        // A failed ASSERT leaves this method but not the test that called it.
        ASSERT_TRUE(Player::inBattle());
        EXPECT_FALSE(UI_Clan::instanse()->isActive());
        game.RunFor(2s);
        // One troop is deployed before the surrender. The way back then leads through the main
        // screen to the war map, where the caller can look at the result.
        Tap("Battle/Deploy/mudclad");
        TapWorld(home().CellToWorld(0, 22));
        Tap("Battle/Surrender");
        game.WaitFor("Battle/Home");
        Tap("Battle/Home");
        game.RunFor(2s);
        Tap("Main/Clan");
        Tap("Profile/War");
    }
};
IN_EVERY_LANGUAGE(WarTour);

TEST_P(WarTour, GoesFromTheSearchToTheReport) {
    Enrol(ClanRank::leader, 6);
    Tap("Main/Clan");
    Tap("Profile/War");
    Show("social/peace");
    SearchWithFive();
    EXPECT_THAT(game.Text("Searching/Starter"), HasSubstr(me().name));
    EXPECT_EQ(LastSent<Request::StartWar>().members.front(), me().id);
    Show("social/searching");
    // Cancelling must return to the peace page, because the second search starts from there.
    Tap("Searching/Cancel");
    SearchWithFive();

    SkipTime(11s);
    EXPECT_EQ(game.Count("HomeLand/Base"), 5);
    // Preparation lasts three minutes here, so a little less than that is left. The skip of 3min
    // further down carries the war into its battle day.
    EXPECT_THAT(game.Text("WarMap/Timer"), testing::StartsWith("00:02:"));
    Show("social/preparation");
    SelectEnemy(0);
    // During preparation an enemy can be scouted but not attacked.
    EXPECT_FALSE(Usable("Orders/Attack"));
    Tap("Orders/Scout");
    EXPECT_TRUE(UI_Scout::instanse()->isActive());
    EXPECT_FALSE(UI_Clan::instanse()->isActive());
    Tap("Scout/Back");
    EXPECT_TRUE(game.Shown("Clan/Profile"));

    // Nothing is tapped during the skip, so the one extra request must come from the game itself.
    const int views = Sent(RequestsID::OPENWAR);
    SkipTime(3min);
    EXPECT_EQ(Sent(RequestsID::OPENWAR), views + 1) << "The battle day brings the map up by itself";
    EXPECT_FALSE(game.Shown("WarMap/Layout"));
    const auto attacksLeft = [&] {
        const auto pips = game.Find("HomeLand/Own")->GetInParents<Button>()->object().FindAll("Attack");
        return std::ranges::count_if(pips, &Object::active);
    };
    // Two skips of 12h make up the battle day: the attacks fall in its middle, and the second skip
    // ends it.
    SkipTime(12h);
    // `left` is both the enemy's position and the number of attacks that remain, so the two
    // attacks hit different bases.
    for (int left : {1, 0}) {
        Attack(left);
        EXPECT_EQ(attacksLeft(), left);
    }
    SelectEnemy(2);
    Show("social/battle-day");
    // No attack is left, so this tap must send nothing and the count stays at 2.
    Tap("Orders/Attack");
    EXPECT_EQ(Sent(RequestsID::WARATTACK), 2);

    SkipTime(12h);
    EXPECT_EQ(game.Text("WarMap/Timer"), text("War has ended", "جنگ به پایان رسید"));
    EXPECT_FALSE(game.Shown("WarMap/Controls"));
    EXPECT_FALSE(game.Shown("Orders/Attack"));
    Show("social/war-over");
    Tap("WarMap/Back");
    Tap("Profile/History");
    // The score in the log and the one in the verdict must agree.
    const std::string score = game.Text("PastWar/Stars");
    Tap("PastWar/Details");
    EXPECT_EQ(game.Text("Verdict/Stars"), score);
    EXPECT_FALSE(game.Shown("WarMap/Back"));
    Show("social/verdict");
    Tap("Verdict/Confirm");
    Show("social/report");
    Tap("WarMap/Results");
    EXPECT_TRUE(game.Shown("Verdict"));
}

TEST_P(WarTour, TheLogTellsEachOutcome) {
    Enrol(ClanRank::member, 0);
    Tap("Main/Clan");
    // The winner decides the word: the player's clan means victory, another id defeat, and none a
    // draw. The third war has no report, so two of the three rows offer details.
    Push(
        Answer::WarReportList{{{.id = 1, .winnerID = me().clanID, .hasReport = true, .clan1Stars = 14, .clan2Stars = 9},
                               {.id = 2, .winnerID = 7, .hasReport = true, .clan1Stars = 21, .clan2Stars = 26},
                               {.id = 3, .clan1Stars = 11, .clan2Stars = 11}}});
    Show("social/war-log");
    EXPECT_THAT(Texts("PastWar/Result"),
                ElementsAre(text("Victory", "پیروزی"), text("Defeat", "شکست"), text("Draw", "مساوی")));
    EXPECT_EQ(game.Count("PastWar/Details"), 2);

    Tap("PastWar/Details");
    EXPECT_TRUE(game.Shown("Peace")) << "The server knows no such war";
    // A plain member may not start a war.
    EXPECT_FALSE(game.Shown("Peace/Start"));
}

class WarJourney : public SocialJourney {
protected:
    WarJourney() {
        Begin();
        Enrol(ClanRank::leader, 0);
        Tap("Main/Clan");
        // The list copies the pointers, not the clans, so these changes reach `war`.
        for (const auto& clan : {war->clan1, war->clan2}) {
            clan->name = Data::EncodeString("Ember Watch");
            clan->war = {.id = war->id, .stage = 2, .start = server.now() - 25h};
            // Ids run from 100 to 119 along positions 0 to 19, so defender 119 is the last base.
            for (int position = 0; position < 20; ++position)
                clan->members.push_back({.id = 100 + position, .warID = war->id, .warPos = position});
        }
    }

    std::shared_ptr<Data::ClanWarData> war = std::make_shared<Data::ClanWarData>(
        Data::ClanWarData{.id = 5, .clan1 = std::make_shared<Data::Clan>(), .clan2 = std::make_shared<Data::Clan>()});
};

TEST_F(WarJourney, TheLargestWarShowsEveryBaseWithItsBestAttack) {
    // Three attacks hit the same base. The best, with 3 stars, is in the middle, so showing the
    // first or the last attack would fail. They are the enemy's attacks, so the stars belong on
    // the home side.
    for (const int stars : {1, 3, 2})
        war->clan2->war.attacks.push_back({.attacker = 100, .defender = 119, .stars = stars});
    Push(Answer::OpenWar{war});
    EXPECT_EQ(game.Count("HomeLand/Stars"), 1);
    EXPECT_EQ(game.Count("HomeLand/Won"), 3);
    EXPECT_EQ(game.Count("EnemyLand/Stars"), 0);

    // Scrolls to the end, where position 19 can be tapped. Its label counts from one and reads 20.
    game.Wheel(game.Find("HomeLand")->Get<Widget>()->screenRect().center(), -40);
    Settle();
    Tap("HomeLand/Base", 19);
    EXPECT_THAT(game.Text("HomeLand/Base", 19), testing::StartsWith("20. "));
    EXPECT_TRUE(game.Shown("Orders"));
    // A second tap on the chosen base lets go of it and hides the orders.
    Tap("HomeLand/Base", 19);
    EXPECT_FALSE(game.Shown("Orders"));

    Tap("WarMap/Enemy");
    game.Screenshot("social/between-territories");
    game.WaitFor("WarMap/Home");
    EXPECT_FALSE(game.Find("EnemyLand/Base", 19)->Get<Widget>()->visibleRect().empty()) << "It is scrolled as far";
}

TEST_F(WarJourney, AFaultyViewShowsWhatItCan) {
    // Valid positions are 0 to 19, and these two lie just outside on either side. Both bases are
    // left out and reported, which leaves 18.
    war->clan1->members[0].warPos = -1;
    war->clan1->members[1].warPos = 20;
    Push(Answer::OpenWar{war});
    EXPECT_EQ(game.Count("HomeLand/Base"), 18);
    EXPECT_EQ(Log::TakeErrors("wrong with positions"), 2);

    // Without an enemy clan there is no war to draw, and the game falls back to the peace page.
    war->clan2 = nullptr;
    Push(Answer::OpenWar{war});
    EXPECT_TRUE(game.Shown("Peace"));
}

} // namespace
} // namespace Testing
