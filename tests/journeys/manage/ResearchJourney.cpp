/*
 * Raises units and spells in the forge and checks the offers on the screen against the server's
 * levels and stock. Further tests cover the conditions around it: too little power, a refused
 * request, a restart during research, two fingers on the info buttons, and an army screen that is
 * absent. Research helps by starting a subject and waiting for the answer, after which the tests
 * skip the remaining time.
 */
#include "game/screens/army/UI_Research.h"
#include "game/screens/army/UI_Train.h"
#include "journeys/manage/ArmyJourney.h"

namespace Testing {
namespace {

class ResearchJourney : public ArmyJourney {
protected:
    void SetUp() override { Play(Start::veteran); }

    void OpenForge() { Open(BuildingID::warforge, "research"); }
    void TapTogether(std::string_view one, std::string_view other) {
        using Phase = PointerEvent::Phase;
        // Both points are taken before the first touch, as a pop-up may cover the buttons
        // afterwards.
        const Vec2 points[] = {game.Find(one)->Get<Widget>()->screenRect().center(),
                               game.Find(other)->Get<Widget>()->screenRect().center()};
        // Both fingers go down within one frame and up within the next, so that neither tap is
        // handled before the other has begun.
        for (const Phase phase : {Phase::Down, Phase::Up}) {
            for (const int finger : {0, 1})
                Runtime::current().Post(PointerEvent{phase, points[finger], finger});
            game.Step();
        }
    }
    void Research(const std::string& subject) {
        game.Tap("Research/" + subject + "/Start");
        game.RunFor(250ms);
    }
};

TEST_F(ResearchJourney, RaisesAUnitAndThenASpell) {
    const int power = server.Account().stock.power;
    OpenForge();
    EXPECT_EQ(game.Text("Research/mudclad/Maximum/Level"), "+3");
    EXPECT_EQ(game.Text("Research/scout/Price"), "4000");

    Research("scout");
    EXPECT_EQ(server.Account().stock.power, power - 4000);
    // The running time is a little under two minutes at the start, and skipping 80 seconds is
    // enough for it to end.
    EXPECT_THAT(game.Text("Research/scout/Running"), testing::StartsWith("1M "));
    Skip(80s);
    EXPECT_EQ(server.Account().LevelOf(Data::UnitID::scout), 2);
    EXPECT_EQ(game.Text("Research/scout/Offer/Level"), "+2");
    EXPECT_EQ(game.Text("Research/scout/Price"), "12000");

    Research("heal");
    // Research in progress has to survive a restart and still be shown as running.
    game.Restart();
    OpenForge();
    EXPECT_TRUE(game.Shown("Research/heal/Running"));
    Skip(5min);
    EXPECT_EQ(server.Account().LevelOf(Data::SpellID::heal), 2);
    EXPECT_EQ(game.Text("Research/heal/Offer/Level"), "+2");
}

TEST_F(ResearchJourney, NeedsThePriceAndTheServersConsent) {
    // Enough for scout at 4000, too little for tiny.
    server.Account().stock.power = 5000;
    game.Sync();
    OpenForge();
    Look("manage/research-short");
    EXPECT_FALSE(Usable("Research/tiny/Start"));

    server.script().RefuseNext(RequestsID::RESEARCH);
    Research("scout");
    EXPECT_TRUE(game.Shown("Research/scout/Offer"));
    // After a refusal the offer returns but stays blocked until the screen is opened again, though
    // the 5000 power would pay for it.
    EXPECT_FALSE(Usable("Research/scout/Start"));
    EXPECT_EQ(server.Account().stock.power, 5000);

    Close("Research");
    OpenForge();
    EXPECT_TRUE(Usable("Research/scout/Start"));
}

TEST_F(ResearchJourney, ItsInfoPopUpsCloseAndLeaveTheWayHomeOpen) {
    game.Resize({1680, 720});
    OpenForge();
    // One tap on two info buttons at once opens a single pop-up, and one close shuts it.
    for (const auto& [first, second] : {std::pair("mudclad", "wingshot"), std::pair("frenzy", "frenzy")}) {
        TapTogether("Research/" + std::string(first) + "/Info", "Research/" + std::string(second) + "/Info");
        game.RunFor(300ms);
        EXPECT_EQ(game.Count("Info/Close"), 1);
        game.Tap("Info/Close");
        game.RunFor(300ms);
        EXPECT_FALSE(game.Shown("Info/Close"));
        // A pop-up left behind, or its cover, would keep the screen's own close button from
        // working.
        EXPECT_TRUE(Usable("Research/Close"));
    }

    Close("Research");
    EXPECT_FALSE(game.Shown("Research/Close"));
    EXPECT_TRUE(game.Shown("Main/Shop"));
    // The base pans and takes taps again.
    const Vec2 view = camera().Target;
    // Starts in the middle of the 1680 by 720 screen.
    game.Drag({840, 360}, {600, 300});
    game.RunFor(300ms);
    EXPECT_NE(camera().Target, view);
    Open(BuildingID::warforge, "research");
    EXPECT_TRUE(game.Shown("Research/Close"));
}

TEST_F(ResearchJourney, WithoutTheArmyScreenOffersOnlySpells) {
    // The parent is fetched before the screen is destroyed, since the new copy has to hang in the
    // same canvas.
    Object* const canvas = UI_Research::instanse()->object().parent();
    UI_Research::instanse()->object().Destroy();
    UI_Train::instanse->object().Destroy();
    // Created after the army screen is gone, so this copy never finds it: the gap is logged once,
    // the units are left out, and the spells still work.
    Template::Find("army/Research").Instantiate(canvas);
    OpenForge();
    EXPECT_EQ(Log::Count("instance is null."), 1);
    EXPECT_FALSE(game.Shown("Research/scout"));
    EXPECT_TRUE(Usable("Research/heal/Start"));
}

} // namespace
} // namespace Testing
