/*
 * Follows units from an order in the training queue to an actor walking on the base. The client
 * runs its own queue and creates actors while the server keeps its own records, and a sync brings
 * the two together; the tests check that no unit is lost or doubled on the way. Delayed, refused
 * or missing answers push the two sides apart on purpose. Apart from the last test, they start
 * from a veteran's base, so results are counted as a difference from its 24 units.
 */
#include "game/common/Tutorial.h"
#include "game/screens/army/UI_Train.h"
#include "game/screens/home/HomeEvents.h"
#include "game/world/actors/BattleUnit.h"
#include "journeys/manage/ArmyJourney.h"

namespace Testing {
namespace {

using Data::UnitID;

class TrainingJourney : public ArmyJourney {
protected:
    static constexpr int veteranUnits = 24;

    void SetUp() override { Play(Start::veteran); }

    // Counts the units standing on the client's base, whereas Held counts the server's records,
    // including units still in training.
    static int Actors() { return static_cast<int>(UI_Train::instanse->battleUnits().size()); }
    int Queued() { return game.Count("Army/Queue/Order"); }
    int Held(UnitID kind) {
        return static_cast<int>(std::ranges::count(server.Account().units, kind, &Server::Recruit::kind));
    }

    void OpenTraining() { Open(BuildingID::barracks, "train"); }
    // Runs on for only 250 ms, so that several orders can be queued before the first is finished.
    void Train(const std::string& kind) {
        game.Tap("Army/Units/" + kind + "/Train");
        game.RunFor(250ms);
    }
    // Writes the units straight into the server's records and syncs, so they cost nothing and send
    // no TRAIN request.
    void Enlist(UnitID kind, int count, bool ready) {
        for (int i = 0; i < count; ++i)
            server.Account().units.push_back({++_lastID, kind, ready ? 0. : 600., ready});
        game.Sync();
    }

private:
    // Incremented before use, so the first enlisted unit gets 1,000,001 and no two share an id.
    int64_t _lastID = 1'000'000;
};

TEST_F(TrainingJourney, TrainsOneUnitAtATimeAndWalksItToTheCamp) {
    ASSERT_EQ(Actors(), veteranUnits);
    const int power = server.Account().stock.power;
    OpenTraining();
    EXPECT_FALSE(game.Shown("Main/Shop"));
    EXPECT_EQ(game.Text("Army/Room"), "94/220");

    Train("scout");
    Train("mudclad");
    // A scout and a mudclad take one place each, so 94 becomes 96. Their power, 85 together, is
    // charged when they are ordered and not when they are finished.
    EXPECT_EQ(game.Text("Army/Room"), "96/220");
    EXPECT_EQ(server.Account().stock.power, power - 40 - 45);
    EXPECT_GT(Fill("Army/Queue/Fill", 0), 0);
    EXPECT_EQ(Fill("Army/Queue/Fill", 1), 0);

    Close("Army");
    game.RunUntil([] { return Actors() == veteranUnits + 1; });
    // The newest actor is the last in the list. The scout was ordered first, so it is the one that
    // appears while the mudclad is still training.
    const Ref<BattleUnit> recruit = UI_Train::instanse->battleUnits().back();
    const auto distanceTo = [&](BuildingID id) { return distance(recruit->object().position, First(id).center()); };
    EXPECT_EQ(recruit->id, UnitID::scout);
    EXPECT_LT(distanceTo(BuildingID::barracks), 3);
    game.RunUntil([&] { return distanceTo(BuildingID::camp) < 3; }, 60s);

    game.RunFor(6s);
    EXPECT_EQ(Actors(), veteranUnits + 2);
    EXPECT_TRUE(std::ranges::all_of(server.Account().units, &Server::Recruit::ready));
    game.Tap("Main/Army");
    EXPECT_EQ(game.Text("Army/Housing"), "TROOPS : 96/110");
    EXPECT_EQ(game.Text("Army/Troops/scout/Count"), "x7");
}

TEST_F(TrainingJourney, EachUnitGetsOneActorWhoeverFinishesItFirst) {
    OpenTraining();
    // Both records then come in one sync, and the queue takes them in the opposite order to the server.
    server.script().DelayNext(RequestsID::TRAIN, 1s);
    Train("mudclad");
    Train("mudclad");
    Train("pandarian");
    game.RunFor(3200ms);
    game.Sync();
    game.RunFor(3s);
    // The client's queue and the sync both report the two mudclads, yet they must add up to two
    // actors. The pandarian follows after the skipped minute and makes three.
    EXPECT_EQ(Actors(), veteranUnits + 2);

    Skip(1min);
    EXPECT_EQ(Queued(), 0);
    EXPECT_EQ(Actors(), veteranUnits + 3);
}

TEST_F(TrainingJourney, CancelsAnOrderOnceTheServerHasIt) {
    OpenTraining();
    server.script().DelayNext(RequestsID::TRAIN, 1s);
    Train("wingshot");
    // The server has not answered the order yet, so this tap does nothing. It sends no request
    // either, as the total of two at the end shows.
    game.Tap("Army/Queue/Remove");
    EXPECT_EQ(Queued(), 1);
    game.RunFor(2s);

    // The order leaves the queue at once, but the server still holds it after refusing, so the
    // sync puts it back.
    server.script().RefuseNext(RequestsID::CANCELTRAIN);
    game.Tap("Army/Queue/Remove");
    EXPECT_EQ(Queued(), 0);
    game.Sync();
    EXPECT_EQ(Queued(), 1);

    game.Tap("Army/Queue/Remove");
    game.Sync();
    EXPECT_EQ(Queued(), 0);
    // The one left is the wingshot the veteran already had.
    EXPECT_EQ(Held(UnitID::wingshot), 1);
    EXPECT_EQ(Sent(RequestsID::CANCELTRAIN), 2);
}

TEST_F(TrainingJourney, ARefusedOrderEndsWithoutAUnit) {
    OpenTraining();
    server.script().RefuseNext(RequestsID::TRAIN, Answer::Train::noCapacity);
    Train("mudclad");
    // Changed without a sync, so the client still believes it can pay and sends the order. The
    // first order is refused by the script, this one by the server itself.
    server.Account().stock.power = 0;
    Train("scout");
    EXPECT_EQ(Queued(), 2);

    game.RunUntil([&] { return Queued() == 0; });
    EXPECT_EQ(Actors(), veteranUnits);
    EXPECT_EQ(std::ssize(server.Account().units), veteranUnits);
}

TEST_F(TrainingJourney, FinishedUnitsWaitWhileTheCampsAreFull) {
    Enlist(UnitID::frontaran, 1, true);
    OpenTraining();
    Train("mudclad");
    Train("wingshot");
    game.RunFor(8s);
    game.Sync();
    // The finished mudclad stays in the queue without an actor, and the wingshot behind it goes on
    // training.
    EXPECT_EQ(game.Count("Army/Queue/Done"), 1);
    EXPECT_GT(Fill("Army/Queue/Fill"), 0);
    EXPECT_EQ(Actors(), veteranUnits);
    Look("manage/army-camps-full");

    // Index 1 is the wingshot. The waiting mudclad remains on the server and makes seven with the
    // veteran's six.
    game.Tap("Army/Queue/Remove", 1);
    game.Sync();
    EXPECT_EQ(Held(UnitID::wingshot), 1);
    EXPECT_EQ(Held(UnitID::mudclad), 7);
}

TEST_F(TrainingJourney, TakesOrdersUpToTwiceTheCampsRoom) {
    // 125 mudclads at one place each bring 94 up to 219. The pandarian needs more than the single
    // place left and is never sent; the mudclad fits exactly.
    Enlist(UnitID::mudclad, 220 - 94 - 1, false);
    OpenTraining();
    Train("pandarian");
    Train("mudclad");
    EXPECT_EQ(game.Text("Army/Room"), "220/220");
    EXPECT_EQ(Sent(RequestsID::TRAIN), 1);
}

TEST_F(TrainingJourney, ABoostTrainsFourTimesAsFastForAnHour) {
    // One gem short of the 20 that a boost costs for each barracks.
    server.Account().stock.gems = 19;
    game.Sync();
    OpenTraining();
    game.Tap("Army/Boost");
    game.Sync();
    EXPECT_EQ(Sent(RequestsID::BOOST), 0);

    server.Account().stock.gems = 100;
    game.Sync();
    game.Tap("Army/Boost");
    Train("wingshot");
    EXPECT_FALSE(Usable("Army/Boost"));
    EXPECT_EQ(server.Account().stock.gems, 100 - 20 * server.Account().Count(BuildingID::barracks));
    // With the 250 ms from Train, the wingshot is unfinished at 3.25 s and finished by 4.25 s. At
    // a quarter of the speed that would be somewhere between 13 and 17 s.
    game.RunFor(3s);
    EXPECT_EQ(Actors(), veteranUnits);
    game.RunFor(1s);
    EXPECT_EQ(Actors(), veteranUnits + 1);
    EXPECT_TRUE(server.Account().units.back().ready);

    game.Step(1h);
    EXPECT_TRUE(Usable("Army/Boost"));
}

TEST_F(TrainingJourney, ARefusedBoostCostsNothingAndDoublesNoUnit) {
    const int gems = player().data->gems;
    OpenTraining();
    server.script().RefuseNext(RequestsID::BOOST);
    game.Tap("Army/Boost");
    Train("tiny");
    game.RunFor(15s);
    EXPECT_EQ(player().data->gems, gems);
    EXPECT_EQ(Queued(), 0);
    // The refusal leaves exactly one new actor, although the client had queued the unit after
    // asking for the boost.
    EXPECT_EQ(Actors(), veteranUnits + 1);
}

TEST_F(TrainingJourney, EditsTheArmy) {
    game.Tap("Main/Army");
    EXPECT_TRUE(game.Shown("Army/Heroes/sylvia"));
    game.Tap("Army/Edit");
    game.Tap("Army/Troops/scout/Remove");
    EXPECT_EQ(game.Text("Army/Troops/scout/Count"), "x5");
    game.Tap("Army/Cancel");
    EXPECT_EQ(game.Text("Army/Troops/scout/Count"), "x6");

    game.Tap("Army/Edit");
    // The veteran has two caterans, so the third tap finds none left. Three units go in all: 24
    // becomes 21, and the room falls from 94 to 89, two places for each cateran and one for the
    // mudclad.
    for (const char* kind : {"cateran", "cateran", "cateran", "mudclad"})
        game.Tap(fmt::format("Army/Troops/{}/Remove", kind));
    game.Tap("Army/Confirm");
    EXPECT_EQ(Actors(), veteranUnits - 3);
    game.Sync();
    EXPECT_EQ(Held(UnitID::cateran), 0);
    EXPECT_EQ(Held(UnitID::mudclad), 5);
    EXPECT_EQ(Held(UnitID::scout), 6);
    EXPECT_EQ(game.Text("Army/Housing"), "TROOPS : 89/110");

    // After a refusal the count drops to x4 on the client alone, and the sync restores x5.
    server.script().RefuseNext(RequestsID::CANCELTRAIN);
    game.Tap("Army/Edit");
    game.Tap("Army/Troops/mudclad/Remove");
    game.Tap("Army/Confirm");
    EXPECT_EQ(game.Text("Army/Troops/mudclad/Count"), "x4");
    game.Sync();
    game.Tap("Army/ArmyTab");
    EXPECT_EQ(game.Text("Army/Troops/mudclad/Count"), "x5");
    EXPECT_FALSE(game.Shown("Army/Troops/cateran"));
}

TEST_F(TrainingJourney, TheCampEmptiesForABattleAndFillsOnlyOnce) {
    OpenTraining();
    Train("mudclad");
    Close("Army");
    // The mudclad finishes while the army is away and must not appear in the empty camp. Raising
    // the return twice must still bring each unit back once, 25 in all.
    homeEvents.armyCalledUp.Raise();
    game.RunFor(6s);
    EXPECT_EQ(Actors(), 0);

    homeEvents.baseRestored.Raise();
    homeEvents.baseRestored.Raise();
    game.Sync();
    EXPECT_EQ(Actors(), veteranUnits + 1);
}

TEST_F(TrainingJourney, TheUnitCardTakesTheScreensPlace) {
    OpenTraining();
    game.Tap("Army/Units/tiny/Info");
    game.RunFor(300ms);
    EXPECT_FALSE(game.Shown("Army/Units"));
    Close("UnitInfo");
    EXPECT_TRUE(Usable("Army/Units/tiny/Train"));
    EXPECT_FALSE(game.Shown("Main/Shop"));
}

// Built on ArmyJourney because the SetUp of TrainingJourney would start a veteran.
TEST_F(ArmyJourney, WithoutBarracksOnlyTheTutorialsMudcladCanBeTrained) {
    Play(Start::newcomer);
    game.Tap("Main/Army");
    game.Tap("Army/TrainTab");
    EXPECT_EQ(game.Count("Army/Units/Lock"), 12);
    Close("Army");

    int taps = 0;
    // Set before the screen is opened again. Of the two taps below only the one on the mudclad is
    // reported, as the scout stays locked.
    tutorial().TrainTutorial = true;
    tutorial().UnitTapped.Subscribe(&player(), [&] { ++taps; });
    game.Tap("Main/Army");
    game.Tap("Army/TrainTab");
    game.RunFor(300ms);
    Look("manage/army-locked");
    game.Tap("Army/Units/scout/Train");
    game.Tap("Army/Units/mudclad/Train");
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace Testing
