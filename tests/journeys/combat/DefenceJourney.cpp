/*
 * Drives the defence against waves of gloomfiends from the wave panel through preparation, fight
 * and result, and back to the main screen. Tests take a census of the base before the defence
 * opens and compare it on return, since the defence works on the base itself and has to put it
 * back. Other tests let late answers, double taps or a lost connection cut across that path. What
 * the game sent is read back through Received and Sent, and the account on the server serves as
 * the measure for loot.
 */
#include "engine/scene/Stage.h"
#include "game/screens/battle/UI_GloomfiendsDefenseCompaign.h"
#include "game/screens/home/UI_Main.h"
#include "game/world/actors/BattleActor.h"
#include "game/world/obstacles/ObstacleBuilding.h"
#include "game/world/obstacles/ObstacleBuildingManager.h"
#include "journeys/combat/CombatJourney.h"

namespace Testing {
namespace {

class DefenceJourney : public CombatJourney {
protected:
    static UI_GloomfiendsDefenseCompaign& defence() { return *UI_GloomfiendsDefenseCompaign::instanse(); }

    void OpenDefence() {
        game.Tap("Main/Button_PVE_Defense");
        game.Tap("Waves/Prepare");
        game.RunFor(1s);
    }

    // Needs a defence that is prepared but not yet started, because Surrender is tapped only after
    // Defend. The 20 seconds on the main screen give a late change to the base time to show up in
    // the census.
    void SurrenderAndComeHome(const Census& before) {
        game.Tap("Defence/Defend");
        game.RunFor(2s);
        game.Tap("Defence/Surrender");
        game.WaitFor("Defence/Result", 1s);
        game.Tap("Defence/Home");
        game.RunFor(20s);
        ExpectHome(before);
    }
};

TEST_F(DefenceJourney, HoldsAgainstEveryWave) {
    PlayVeteran();
    const Census before = TakeCensus();
    const Server::Resources stock = server.Account().stock;
    game.Tap("Main/Button_PVE_Defense");
    game.RunFor(500ms);
    Look("combat/waves");
    // The panel's gold is kept as text and compared four times: with the reopened panel, with the
    // result, and with what the server's account gained, so the promise, the display and the
    // payment must agree.
    const std::string gold = game.Text("Waves/Gold");
    game.Tap("Waves/Close");
    game.Tap("Main/Button_PVE_Defense");
    EXPECT_EQ(game.Text("Waves/Gold"), gold);
    game.Tap("Waves/Prepare");
    game.RunFor(6s);
    Look("combat/defence-start");
    // A kind that is missing from the census reads as 0 through operator[], so a lost hero fails
    // the comparison instead of throwing.
    EXPECT_EQ(TakeCensus()["heroes"], 1) << "Syncs go on during the preparation";

    game.Tap("Defence/Defend");
    game.RunFor(200ms);
    EXPECT_EQ(game.Text("Defence/Time"), "00:15");
    // With at(0), a message that was never sent ends the test with an exception rather than an
    // undefined read.
    const Data::PVEDefenseBattleFrame first = Received<Request::PVEDefenseBattleFrame>().at(0).frame;
    EXPECT_EQ(first.frame, 1);
    EXPECT_EQ(first.heroes.size(), 1u);
    EXPECT_EQ(first.enemyUnits.size(), 11u);
    game.RunFor(38s);
    Look("combat/defence-fight");
    View(defence().stage().actors(Kind::gloomFiend).at(0)->position(), 12);
    Look("combat/defence-close");

    game.WaitFor("Defence/Result", 200s);
    game.RunFor(1s);
    Look("combat/defence-won");
    EXPECT_TRUE(game.Shown("Defence/Result/Victory"));
    EXPECT_EQ(game.Text("Defence/Result/Gold"), gold);
    EXPECT_EQ(std::to_string(server.Account().stock.gold - stock.gold), gold);
    EXPECT_EQ(game.Text("Defence/Result/Wood"), std::to_string(server.Account().stock.wood - stock.wood));
    game.Tap("Defence/Home");
    ExpectHome(before);
}

TEST_F(DefenceJourney, FallsWithTheCommandCenter) {
    PlayVeteran(LanguageID::persian);
    // With walls and defence buildings gone, the waves can bring down the command center, which is
    // the defeat this test needs.
    std::erase_if(server.Account().buildings, [](const Server::Structure& it) {
        return it.kind == BuildingID::wall || Sim::IsDefenceBuilding(it.kind);
    });
    // The buildings were erased only on the server, so the game has to load the account again. The
    // census follows the restart, or it would still count them.
    game.Restart();
    const Census before = TakeCensus();
    OpenDefence();
    game.Tap("Defence/Defend");
    game.RunFor(25s);
    Look("combat/defence-fight-fa");

    game.RunUntil([&] { return defence().simulation()->end(); }, 300s);
    EXPECT_TRUE(defence().simulation()->townhallDestroyed());
    // Counted at the moment the battle ends. The gloomfiends still standing are then cleared away,
    // and one further report is tolerated; a report for each of several survivors would exceed
    // that and fail.
    const int reports = Sent(RequestsID::PVEENEMYKILLED);
    game.RunFor(3s);
    EXPECT_THAT(defence().stage().actors(Kind::gloomFiend), testing::IsEmpty());
    game.RunFor(2s);
    Look("combat/defence-lost-fa");
    EXPECT_TRUE(game.Shown("Defence/Result/Defeat"));
    EXPECT_LE(Sent(RequestsID::PVEENEMYKILLED), reports + 1) << "The survivors keep their loot";
    EXPECT_EQ(Sent(RequestsID::PVEDEFENSEBATTLEEND), 1);
    game.Tap("Defence/Home");
    ExpectHome(before);
}

TEST_F(DefenceJourney, LeavesAndThenSurrenders) {
    PlayVeteran();
    const Census before = TakeCensus();
    game.Tap("Main/Button_PVE_Defense");
    // The sync is held for 3 seconds and Leave is tapped straight after Prepare, so the base must
    // be restored from what the game itself holds.
    server.script().DelayNext(RequestsID::SYNC, 3s);
    game.Tap("Waves/Prepare");
    game.Tap("Defence/Leave");
    EXPECT_THAT(TakeCensus(), testing::ContainerEq(before)) << "The base is back before any sync";
    game.RunFor(3s);

    OpenDefence();
    SurrenderAndComeHome(before);
    EXPECT_TRUE(Received<Request::PVEDefenseBattleEnd>().at(0).surrender);
    // The one frame belongs to the second defence: the first was left before Defend and must not
    // have sent one. Being an ASSERT, it also guards the index below.
    ASSERT_EQ(Received<Request::PVEDefenseBattleFrame>().size(), 1u);
    EXPECT_EQ(Received<Request::PVEDefenseBattleFrame>()[0].frame.heroes.size(), 1u);
}

TEST_F(DefenceJourney, OpensNoPreviewOverAPreparedDefence) {
    PlayVeteran();
    const Census before = TakeCensus();
    OpenDefence();
    // As the defence's tutorial does when its line is confirmed late.
    UI_Main::instanse()->SetStatus(true);
    game.Tap("Main/Button_PVE_Defense");
    game.RunFor(1s);
    EXPECT_FALSE(game.Shown("Waves/Close"));

    SurrenderAndComeHome(before);
}

TEST_F(DefenceJourney, ComesHomeFromALostConnection) {
    PlayVeteran();
    const Census before = TakeCensus();
    OpenDefence();
    game.Tap("Defence/Defend");
    game.RunFor(2s);
    LoseConnection();
    ExpectHome(before);
}

TEST_F(DefenceJourney, OffersNothingElseWhileItIsPrepared) {
    PlayVeteran();
    OpenDefence();
    TapWorld(area().CellToWorld(Vec2(0.5f)));
    game.RunFor(1s);
    EXPECT_FALSE(game.Shown("Missions/Attack"));
    const auto obstacle = Stage::current().root().GetAllInChildren<ObstacleBuilding>().at(0);
    TapWorld(obstacle->object().worldPosition() + Vec2(0, 0.2f));
    EXPECT_FALSE(ObstacleBuildingManager::instance()->selectedObstacle);
    game.Tap("Defence/Leave");
    EXPECT_TRUE(game.Shown("Main/Button_PVE_Defense"));
}

TEST_F(DefenceJourney, KeepsALateSearchOffIt) {
    PlayVeteran();
    const Census before = TakeCensus();
    // The answer is due 2 seconds after Find. OpenDefence uses about 1 of them, and the 3 seconds
    // after it carry the game past the answer while the defence is still being prepared.
    server.script().DelayNext(RequestsID::BATTLEFIND, 2s);
    game.Tap("Main/Attack");
    game.Tap("Search/Find");
    game.Tap("Search/Close");
    OpenDefence();
    game.RunFor(3s);
    EXPECT_FALSE(raid().isActive());
    EXPECT_TRUE(game.Shown("Defence/Defend"));
    EXPECT_FALSE(game.Shown("Main/Button_PVE_Defense"));
    game.Tap("Defence/Leave");
    ExpectHome(before);
    game.Tap("Main/Button_PVE_Defense");
    game.Tap("Waves/Close");
    EXPECT_TRUE(game.Shown("Main/Attack"));

    // Now only the wave panel is open when the answer comes, not a prepared defence. In this case
    // the raid goes ahead, and the panel has to give way to it.
    server.script().DelayNext(RequestsID::BATTLEFIND, 1s);
    game.Tap("Main/Attack");
    game.Tap("Search/Find");
    game.Tap("Search/Close");
    game.Tap("Main/Button_PVE_Defense");
    game.RunUntil([&] { return raid().readyToStart(); });
    game.RunFor(1s);
    EXPECT_FALSE(game.Shown("Waves/Prepare")) << "The raid leaves no way into a defence";
    game.Tap("Battle/Leave");
    ExpectHome(before);
}

TEST_F(DefenceJourney, TakesOneTapOnItsWavePanel) {
    PlayVeteran();
    const Census before = TakeCensus();
    game.Tap("Main/Button_PVE_Defense");
    game.RunFor(1s);
    // Both points are taken while the panel stands still. TapAt then needs only a place on the
    // screen, so it can tap where a button was even after the panel has begun to close.
    const Vec2 prepare = game.Find("Waves/Prepare")->Get<Widget>()->screenRect().center();
    const Vec2 close = game.Find("Waves/Close")->Get<Widget>()->screenRect().center();
    game.TapAt(prepare);
    // The second tap and the one on Close follow without time in between. Only the first may
    // count: one hero on the stage shows that the defence was prepared once.
    game.TapAt(prepare);
    game.TapAt(close);
    game.RunFor(1s);
    EXPECT_FALSE(game.Shown("Waves/Prepare"));
    EXPECT_FALSE(game.Shown("Main/Button_PVE_Defense"));
    EXPECT_EQ(defence().stage().actors(Kind::hero).size(), 1u);
    game.Tap("Defence/Leave");
    ExpectHome(before);

    game.Tap("Main/Button_PVE_Defense");
    game.RunFor(1s);
    // The same taps in reverse order: Close comes first and wins.
    game.TapAt(close);
    game.TapAt(prepare);
    game.RunFor(1s);
    EXPECT_FALSE(defence().isActive()) << "A panel on its way out prepares nothing";
    ExpectHome(before);
}

TEST_F(DefenceJourney, EndsAtOnceWithoutWaves) {
    PlayVeteran();
    // Emptied in the game's own tables after loading, so no restart may follow. With nothing to
    // beat, the percentage is 100% at once and the battle ends on frame 1.
    player().initializationData->serverWaves.clear();
    OpenDefence();
    game.Tap("Defence/Defend");
    EXPECT_EQ(game.Text("Defence/Percentage"), "100%");
    game.WaitFor("Defence/Result/Victory", 5s);
    EXPECT_EQ(Received<Request::PVEDefenseBattleEnd>().at(0).frame, 1);
}

} // namespace
} // namespace Testing
