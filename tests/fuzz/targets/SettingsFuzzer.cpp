/*
 * Tries the input as a settings file, first with the settings class alone and then, if it could be
 * read, in a whole game that restarts on it.
 */
#include "fuzz/Targets.h"
#include "journeys/harness/Playground.h"
#include "platform/storage/Files.h"
#include "platform/storage/SettingsFile.h"

namespace Testing::Fuzz {

using namespace Velmor::Tarrowind;

namespace {

/// Checks that the file takes a new value and is no worse for it, and answers whether it could be read.
bool SurvivesASave(const std::filesystem::path& file) {
    // Every save opens the file afresh, so it must read back what the one before wrote.
    const auto save = [&](int value) {
        Platform::SettingsFile settings(file);
        settings.Set("Fuzz", value);
        settings.SaveIfChanged();
        return ReadFile(file);
    };
    const std::string first = save(1);
    // Saving 2 in between makes the last save a real change, which must bring back the first text
    // byte for byte.
    save(2);
    if (save(1) != first)
        throw Finding("The settings change each time they are saved");
    return !exists(std::filesystem::path(file).concat(".unreadable"));
}

} // namespace

void SettingsFile(Input input) {
    const TempFolder folder;
    Platform::Files::Replace(folder.path() / "settings.json", AsText(input));
    if (!SurvivesASave(folder.path() / "settings.json"))
        return;

    Playground playground;
    Game& game = playground.game;
    playground.server.SetStart(Playground::Start::veteran);
    // The game gets the raw input again, since the saves have rewritten the other copy.
    Platform::Files::Replace(game.profile() / "settings.json", AsText(input));
    game.Restart();
    for (int second = 0; second < 8; ++second)
        game.Step(1s);
    Runtime::current().Compose();
}

} // namespace Testing::Fuzz
