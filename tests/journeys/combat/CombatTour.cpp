/*
 * Walks through the combat screens in the language each test is given, and hands a named view to
 * Show at most stops on the way. The constructor starts the veteran's game, so a test body begins
 * on the main screen. Raid, defence and campaign attack end in SurrenderAndLeave, which waits for
 * the main screen again, because the next leg starts with a tap there.
 */
#include "game/screens/battle/UI_PVEAttack.h"
#include "journeys/combat/CombatJourney.h"
#include "journeys/harness/Tour.h"

namespace Testing {
namespace {

class CombatTour : public Tour<CombatJourney> {
protected:
    CombatTour() { PlayVeteran(language()); }

    /// Gives up, and looks at the result and at the wording that a victory would have had.
    void SurrenderAndLeave(const std::string& screen, const std::string& name) {
        game.Tap(screen + "/Surrender");
        game.WaitFor(screen + "/Result");
        game.RunFor(1500ms);
        Show("combat/tour/" + name + "-over");
        const Ref<Object> result = game.Find(screen + "/Result");
        // Giving up leaves Defeat on show. Swapping the two headings by hand lets the victory
        // wording be measured for fit without winning a battle.
        result->Find("Defeat")->SetActive(false);
        result->Find("Victory")->SetActive(true);
        ExpectTextsToFit(name + "-won");
        game.Tap(screen + "/Home");
        game.WaitFor("Main/Attack");
    }
};

TEST_P(CombatTour, ThroughARaidAndItsReplay) {
    game.Tap("Main/Attack");
    Show("combat/tour/search");
    game.Tap("Search/Close");
    Search();
    Show("combat/tour/raid-start");
    Deploy(raid(), "scout", {0.2f, 0.55f}, 1);
    Show("combat/tour/raid");
    SurrenderAndLeave("Battle", "raid");

    game.Tap("Main/Reports");
    game.WaitFor("Reports/Report");
    Show("combat/tour/reports");
    game.Tap("Reports/Report/Play");
    game.WaitFor("Scout/Replay");
    Show("combat/tour/replay");
    game.Tap("Scout/Play");
    game.WaitFor("Scout/Again");
    Show("combat/tour/replay-end");
    game.Tap("Scout/Back");
    game.WaitFor("Main/Attack");

    // A clone of the player's own record serves as the stranger. The answer is pushed without a
    // tap that asks for it, so the screen must open from the message alone.
    const auto stranger = std::make_shared<Data::Player>(Data::CloneClass(*player().data));
    server.Push(Answer::Scout{Answer::success, Data::BattleType::war, stranger});
    game.WaitFor("Scout/Scouting");
    Show("combat/tour/scout");
}

TEST_P(CombatTour, ThroughTheGloomfiendBattles) {
    game.Tap("Main/Button_PVE_Defense");
    Show("combat/tour/waves");
    game.Tap("Waves/Prepare");
    game.WaitFor("Defence/Defend");
    Show("combat/tour/defence-start");
    game.Tap("Defence/Defend");
    Show("combat/tour/defence");
    SurrenderAndLeave("Defence", "defence");

    game.RunFor(1s);
    TapWorld(area().CellToWorld(Vec2(0.5f)));
    game.Tap("Missions/Attack");
    game.WaitFor("PVEAttack/Leave");
    Show("combat/tour/campaign-start");
    Deploy(*UI_PVEAttack::instanse(), "scout", {0.3f, 0.55f}, 1);
    Show("combat/tour/campaign");
    SurrenderAndLeave("PVEAttack", "campaign");
}

IN_EVERY_LANGUAGE(CombatTour);

} // namespace
} // namespace Testing
