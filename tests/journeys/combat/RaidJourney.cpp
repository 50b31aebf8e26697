/*
 * Plays raids on other players' bases from the search to the result, and replays them from the
 * reports. Most tests take a census at home, let Search find an opponent, act through the deploy
 * bar or raw taps, and end in ExpectHome, which forgives only the units that were spent. The
 * server's script delays or refuses single answers, and pushed answers arrive unasked, to reach
 * the moments between two screens. Results are checked against three sources: the texts on the
 * screen, the Battle behind the raid or replay, and the account and messages on the server.
 */
#include "battle/Battle.h"
#include "engine/ui/Widget.h"
#include "game/common/Tutorial.h"
#include "game/screens/battle/UI_Scout.h"
#include "game/screens/battle/cards/DeployBar.h"
#include "game/world/actors/BattleActor.h"
#include "journeys/combat/CombatJourney.h"

namespace Testing {
namespace {

// A fraction of the screen, not a cell; OpenGround and Deploy look for free ground near it.
constexpr Vec2 leftFlank{0.2f, 0.55f};

class RaidJourney : public CombatJourney {
protected:
    static const Battle& battle() { return *raid().battle(); }
    static UI_Scout& replay() { return *UI_Scout::instanse(); }

    // The default limit has to cover a raid that runs out its clock. The 2 seconds after the
    // result appears let it settle before its numbers are read.
    void AwaitResult(Driver::Span limit = 130s) {
        game.WaitFor("Battle/Result", limit);
        game.RunFor(2s);
    }

    // Takes a leading sign, as a loss of trophies needs, but throws on a text that does not begin
    // with a number, such as the "x6" of a deploy button.
    int Number(std::string_view path) { return std::stoi(game.Text(path)); }
};

TEST_F(RaidJourney, WinsWithTheWholeArmyAndWatchesTheReplay) {
    PlayVeteran();
    const Census before = TakeCensus();
    game.Tap("Main/Attack");
    game.RunFor(500ms);
    Look("combat/search");
    game.Tap("Search/Close");

    Search();
    const std::string firstName = game.Text("Battle/Opponent/Name");
    // Asking for another name makes sure at least one opponent is skipped. One without a hero
    // keeps a defending hero out of a raid that has to be won.
    SkipUntil([&] { return game.Text("Battle/Opponent/Name") != firstName && !OpponentHasHero(); });
    EXPECT_EQ(player().gold(), server.Account().stock.gold);
    // Taken after the search, so that the differences below hold what the raid brought and not
    // what finding an opponent cost.
    const Server::Resources stock = server.Account().stock;
    const int trophies = server.Account().trophies;
    Look("combat/raid-start");

    DeployArmy(raid());
    game.RunFor(5s);
    Look("combat/raid-charge");
    // The button's object name doubles as the kind that Deploy expects. The sibling index spreads
    // the spells over four places: 0.3, 0.37, 0.44 and 0.51 of the width.
    for (const Ref<DeployButton>& button : raid().deployBar().buttons())
        if (button->isSpell())
            Deploy(raid(), button->object().name(), {0.3f + 0.07f * (button->object().siblingIndex() % 4), 0.5f});
    game.RunFor(1s);
    Look("combat/raid-spells");
    game.RunFor(12s);
    View(raid().stage().actors(Kind::unit).at(0)->position(), 11);
    Look("combat/raid-close");
    AwaitResult();
    Look("combat/raid-won");

    // Ends the test here if the raid was not won, as the checks below presume a victory.
    ASSERT_GT(battle().stars(), 0);
    EXPECT_TRUE(game.Shown("Battle/Result/Victory"));
    EXPECT_EQ(game.Count("Battle/Result/Stars/Lit"), battle().stars());
    EXPECT_EQ(Number("Battle/Result/Trophies"), server.Account().trophies - trophies);
    EXPECT_GT(Number("Battle/Result/Gold"), 0);
    EXPECT_EQ(Number("Battle/Result/Gold"), server.Account().stock.gold - stock.gold);
    EXPECT_EQ(Number("Battle/Result/Power"), server.Account().stock.power - stock.power);
    EXPECT_EQ(Number("Battle/Result/Wood"), server.Account().stock.wood - stock.wood);
    EXPECT_TRUE(server.Account().units.empty());
    game.Tap("Battle/Home");
    ExpectHome(before);

    game.Tap("Main/Reports");
    game.WaitFor("Reports/Report");
    Look("combat/reports");
    game.Tap("Reports/Report/Play");
    game.WaitFor("Scout/Replay");
    Look("combat/replay-start");
    game.Tap("Scout/Play");
    game.RunFor(15s);
    game.Tap("Scout/Pause");
    const int pausedAt = replay().battle()->frameCount();
    game.RunFor(5s);
    Look("combat/replay-paused");
    EXPECT_EQ(replay().battle()->frameCount(), pausedAt);
    game.Tap("Scout/Play");
    game.Step();
    // One step after the pause may advance the battle by two frames at most. A larger jump would
    // mean that the 5 paused seconds were being made up.
    EXPECT_LE(replay().battle()->frameCount(), pausedAt + 2);

    game.WaitFor("Scout/Again", 130s);
    Look("combat/replay-end");
    // The raid's Battle can still be read after going home. The replay has to reach the same
    // frame, percentage and stars from the report.
    EXPECT_EQ(replay().battle()->frameCount(), battle().frameCount());
    EXPECT_EQ(replay().battle()->percentage(), battle().percentage());
    EXPECT_EQ(game.Count("Scout/Stars/Lit"), battle().stars());

    game.Tap("Scout/Again");
    game.RunFor(1s);
    EXPECT_EQ(game.Text("Scout/Percentage"), "0%");
    EXPECT_EQ(game.Count("Scout/Stars/Lit"), 0);
    game.Tap("Scout/Pause");
    game.Tap("Scout/Back");
    ExpectHome(before);
}

TEST_F(RaidJourney, StartsAndIsLostByTheClock) {
    PlayVeteran(LanguageID::persian);
    const Census before = TakeCensus();
    Search();
    Look("combat/raid-start-fa");
    // Nothing is tapped, so the raid has to start by itself when the time for preparation is over.
    game.RunUntil([&] { return raid().isStarted(); }, 31s);
    Look("combat/raid-running-fa");
    AwaitResult();
    Look("combat/raid-lost-fa");

    const Request::BattleEnd end = Received<Request::BattleEnd>().at(0);
    EXPECT_FALSE(end.surrender);
    // The battle ran to its last frame. With no unit dropped there was no frame to send, and it
    // still counts as a defeat that costs trophies, not as a surrender.
    EXPECT_EQ(end.frame, 2400);
    EXPECT_THAT(Received<Request::BattleFrame>(), testing::IsEmpty());
    EXPECT_TRUE(game.Shown("Battle/Result/Defeat"));
    EXPECT_LT(Number("Battle/Result/Trophies"), 0);
    game.Tap("Battle/Home");
    ExpectHome(before);
}

TEST_F(RaidJourney, StreamsTapsAndSurrenders) {
    PlayVeteran();
    const Census before = TakeCensus();
    Search();
    EXPECT_EQ(game.Text("Battle/Deploy/mudclad"), "x6");
    game.Tap("Battle/Deploy/mudclad");
    game.TapAt(OnScreen(First(BuildingID::commandcenter).center()));
    EXPECT_TRUE(raid().readyToStart()) << "Nothing is dropped on a building";

    // The first tap asks the server to start and drops one mudclad. The second falls into the
    // second of waiting and is lost, so 5 of the 6 are left, not 4.
    server.script().DelayNext(RequestsID::BATTLESTART, 1s);
    game.TapAt(OpenGround(raid(), leftFlank));
    game.TapAt(OpenGround(raid(), leftFlank));
    EXPECT_EQ(game.Text("Battle/Deploy/mudclad"), "5") << "A tap before the confirmation is dropped";
    game.RunUntil([&] { return raid().isStarted(); });
    game.RunFor(2s);

    // Both calls come without a step between them, so the two units travel in one message, which
    // lists the later one first: x is 1, then 0.
    raid().PlaceUnit(0, -1);
    raid().PlaceUnit(1, -1);
    Deploy(raid(), "heal", leftFlank, 1);
    game.RunFor(200ms);
    const auto frames = Received<Request::BattleFrame>();
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(frames[0].frame.frame, 1);
    EXPECT_THAT(frames[1].frame.units, testing::ElementsAre(testing::Field(&Data::BattleFrameUnit::x, 1),
                                                            testing::Field(&Data::BattleFrameUnit::x, 0)));

    game.Tap("Battle/Surrender");
    AwaitResult(1s);
    Look("combat/raid-lost");
    EXPECT_TRUE(Received<Request::BattleEnd>().at(0).surrender);
    game.Tap("Battle/Home");
    ExpectHome(before);
}

TEST_F(RaidJourney, LosesTheHeroToADefendingOne) {
    PlayVeteran();
    // A single unit is left beside the hero, so the army is soon spent. The census is taken after
    // the sync, or it would count units that are gone.
    server.Account().units.resize(1);
    game.Sync();
    const Census before = TakeCensus();
    Search();
    SkipUntil(OpponentHasHero);
    const Vec2 post = raid().stage().actors(Kind::opHero).at(0)->position();
    View(post, 10);

    Deploy(raid(), "sylvia", {0.5f, 0.55f});
    Deploy(raid(), "mudclad", {0.5f, 0.55f});
    game.RunUntil([&] { return battle().opHeroes().front().wounded(); }, 60s);
    game.RunFor(200ms);
    Look("combat/raid-heroes");
    AwaitResult();

    const auto frames = Received<Request::BattleFrame>();
    // The defending hero is in the first message only; the second must not repeat it.
    EXPECT_EQ(frames.at(0).frame.opHeroes.size(), 1u);
    EXPECT_THAT(frames.at(1).frame.opHeroes, testing::IsEmpty());
    EXPECT_TRUE(Received<Request::BattleEnd>().at(0).surrender) << "A spent army gives up, whatever spells are left";
    EXPECT_EQ(Sent(RequestsID::HEROREGEN), 1);
    game.Tap("Battle/Home");
    ExpectHome(before);
    EXPECT_FALSE(player().data->heroes.at(0)->battle_ready);

    game.Tap("Main/Reports");
    game.Tap("Reports/Report/Play");
    game.Tap("Scout/Play");
    game.RunFor(1s);
    // The replay has to bring both heroes back from the report, although the attacker's own is no
    // longer ready for battle.
    EXPECT_EQ(replay().battle()->heroes().size(), 1u);
    EXPECT_EQ(replay().stage().actors(Kind::opHero).size(), 1u);
}

TEST_F(RaidJourney, ComesHomeFromEveryMishap) {
    PlayVeteran();
    const Census before = TakeCensus();

    server.script().RefuseNext(RequestsID::BATTLEFIND);
    game.Tap("Main/Attack");
    game.Tap("Search/Find");
    game.WaitFor("MessageBox/Message");
    EXPECT_THAT(game.Text("MessageBox/Message"), testing::StartsWith("There is no target"));
    game.Tap("MessageBox/Confirm");
    game.Tap("Search/Close");
    ExpectHome(before);

    Search();
    game.Tap("Battle/Deploy/scout");
    game.Tap("Battle/Leave");
    ExpectHome(before);

    Search();
    // The scout chosen in the raid that was just left must not still be selected in the new one.
    EXPECT_FALSE(raid().deployBar().selected());
    // The first drop is what asks for the start. When that is refused, the game goes home by
    // itself, with no box to confirm.
    server.script().RefuseNext(RequestsID::BATTLESTART);
    game.Tap("Battle/Deploy/scout");
    game.TapAt(OpenGround(raid(), leftFlank));
    ExpectHome(before);

    server.script().DelayNext(RequestsID::BATTLEFIND, 1s);
    game.Tap("Main/Attack");
    game.Tap("Search/Find");
    game.RunFor(500ms);
    Look("combat/searching");
    // Closed half a second into a search that takes one second. The request is already out, so the
    // raid opens all the same and the main screen must stay away.
    game.Tap("Search/Close");
    game.RunUntil([&] { return raid().readyToStart(); });
    EXPECT_FALSE(game.Shown("Main/Attack"));

    game.RunFor(1s);
    Deploy(raid(), "scout", leftFlank);
    LoseConnection();
    ExpectHome(before);

    game.Tap("Main/Reports");
    game.Tap("Reports/Report/Play");
    game.Tap("Scout/Play");
    game.RunFor(1s);
    game.Tap("Scout/Pause");
    LoseConnection();
    ExpectHome(before);
}

TEST_F(RaidJourney, IgnoresACloseThatComesJustAfterTheAnswer) {
    PlayVeteran();
    server.script().DelayNext(RequestsID::BATTLEFIND, 1s);
    game.Tap("Main/Attack");
    game.Tap("Search/Find");
    // Looked up while the panel is open, since the tap comes in the moment the raid is ready, when
    // the panel may no longer be found.
    const Vec2 close = game.Find("Search/Close")->Get<Widget>()->screenRect().center();
    game.RunUntil([&] { return raid().readyToStart(); });
    game.TapAt(close);
    game.RunFor(1s);
    EXPECT_FALSE(game.Shown("Main/Attack"));
}

TEST_F(RaidJourney, NeedsGoldAndAUnit) {
    PlayVeteran();
    // One gold short: at 199 the search stays shut, while at 200 it gets as far as the check for
    // units. Neither attempt may send a request.
    server.Account().stock.gold = 199;
    game.Sync();
    game.Tap("Main/Attack");
    game.Tap("Search/Find");
    EXPECT_TRUE(game.Shown("Search/Glass"));
    game.Tap("Search/Close");

    server.Account().stock.gold = 200;
    server.Account().units.clear();
    game.Sync();
    game.Tap("Main/Attack");
    game.Tap("Search/Find");
    EXPECT_EQ(game.Text("MessageBox/Message"), "You do not have any units for battle.");
    EXPECT_EQ(Sent(RequestsID::BATTLEFIND), 0);
}

TEST_F(RaidJourney, LeavesOutWhatTheServerPutsOffTheGrid) {
    PlayVeteran();
    const auto opponent =
        std::make_shared<Data::OpponentData>(Data::OpponentData{.buildings = player().data->buildings});
    // The opponent is sent without its player record. The game has to answer with a box instead of
    // opening a raid; the same object is completed and sent again below.
    server.Push(Answer::BattleFind{5, opponent});
    game.Tap("MessageBox/Confirm");
    EXPECT_FALSE(raid().isActive()) << "The opponent lacks its player record";

    opponent->data = std::make_shared<Data::Player>();
    opponent->buildings.emplace();
    // Only the vault at 10 fits. The others lie before the grid or beyond it, and for the largest
    // int even adding the 3 columns would overflow, so a range check must not do that sum first.
    for (const int x : {10, -1, 45, std::numeric_limits<int>::max()})
        opponent->buildings->push_back(std::make_shared<Data::Building>(
            Data::Building{.id = BuildingID::vault, .level = 1, .databaseID = x, .x = x, .columns = 3, .rows = 3}));
    server.Push(Answer::BattleFind{5, opponent});
    game.RunUntil([&] { return raid().isActive(); });
    EXPECT_EQ(battle().buildings().size(), 1u);
    EXPECT_EQ(home().buildings.size(), 1u);
}

TEST_F(RaidJourney, FollowsTheFingersOnTheFirstRaid) {
    PlayVeteran();
    // Marks the first raid as not yet seen. This has to come before Search, as the key is 1 again
    // once the tutorial's opponent is on the screen.
    Settings::SetInt(Tutorial::Key::pvp, 0);
    tutorial().isPvPTutorial = tutorial().stopCameratillTaps = true;
    Search();
    Look("combat/raid-tutorial");
    EXPECT_EQ(game.Text("Battle/Opponent/Name"), "Gloomified Base");
    EXPECT_EQ(Settings::GetInt(Tutorial::Key::pvp), 1);
    EXPECT_FALSE(game.Shown("Battle/Leave") || game.Shown("Battle/Next"));

    // Finds the finger anew for each tap, so the tap lands where the finger points now, not where
    // it was before.
    const auto follow = [&](std::string_view finger) {
        game.RunFor(200ms);
        game.TapAt(game.Find(finger)->Get<Widget>()->screenRect().center());
    };
    follow("Battle/SelectFinger");
    // Three drops are asked for, and the camera stays locked until the last one. Of 6 mudclads 3
    // remain, and the finger is gone.
    for (int tap = 0; tap < 3; ++tap) {
        EXPECT_TRUE(tutorial().stopCameratillTaps);
        follow("Battle/PlaceFinger");
        game.Step();
        if (tap == 0)
            Look("combat/raid-tutorial-place");
    }
    EXPECT_EQ(game.Text("Battle/Deploy/mudclad"), "3");
    EXPECT_FALSE(tutorial().stopCameratillTaps || game.Shown("Battle/PlaceFinger") || game.Shown("Battle/Surrender"));
}

TEST_F(RaidJourney, ScoutsAWarLayout) {
    PlayVeteran();
    const Census before = TakeCensus();
    const auto stranger = std::make_shared<Data::Player>(Data::CloneClass(*player().data));
    server.Push(Answer::Scout{Answer::success, Data::BattleType::war, stranger});
    game.WaitFor("Scout/Scouting");
    Look("combat/scout");
    // A sync in the middle of scouting must not put the player's own base back over the
    // stranger's.
    game.Sync();

    // Only buildings with a place in the war layout are set up; a negative warX marks one without.
    EXPECT_EQ(std::ssize(home().buildings),
              std::ranges::count_if(stranger->buildings, [](const auto& it) { return it->warX >= 0; }));
    EXPECT_EQ(TakeCensus()["obstacles"] + TakeCensus()["units"], 0);
    game.Tap("Scout/Back");
    ExpectHome(before);
}

} // namespace
} // namespace Testing
