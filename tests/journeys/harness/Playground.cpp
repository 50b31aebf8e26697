/*
 * Joins the game to its local server and brings the pair to a state from which a test can start.
 * `Prepare` picks the account, launches, and then overwrites the story's settings; `Play` goes on
 * from there, waits for the load and syncs.
 */
#include "journeys/harness/Playground.h"

namespace Testing {

using namespace Velmor::Tarrowind;

namespace {

void MarkStoryDone() {
    for (const char* key :
         {"VideoPlayed", "TreeClearedTutorial", "BuildTutorial_Blaster", "GloomfiendsAttack", "BuildTutorial_Portal",
          "HeroTutorial", "BuildTutorial_Cabin", "BuildTutorial_Camp", "BuildTutorial_Barracks", "Units_Train",
          "BuildTutorial_PowerPlant", "PVPTutorial", "TutorialCompleted", "Improve_Base", "PVEAttack", "PVEDefence"})
        Settings::SetInt(key, 1);
    for (const char* key : {"Build_Storages", "Upgrade_Barracks"})
        Settings::SetInt(key, 2);
}

} // namespace

// `_clock` is declared above `server` and `game`, so it is already made when both initialisers
// copy it.
Playground::Playground()
    : server({.clock = [clock = _clock] { return Data::DateTime::FromSystem(clock->Date()); }}), game(_clock, server) {
    server.script();
}

void Playground::Prepare(Start start, LanguageID language, int firstScene) {
    server.SetStart(start);
    game.Launch(firstScene);
    MarkStoryDone();
    Settings::SetInt("isHeroSummoned", start == Start::veteran);
    Settings::SetInt(Language::language_key, static_cast<int>(language));
}

void Playground::Play(Start start, LanguageID language) {
    Prepare(start, language);
    game.WaitUntilLoaded();
    game.Sync();
}

} // namespace Testing
