#include "ads/AdsTest.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

namespace Testing {
using namespace Engine;

void AdsTest::Reset() {
    // The runtime goes before the host, the reverse of how they are built. The profile folder
    // stays, so settings outlive the run.
    runtime.reset();
    host.reset();
    journal.clear();
    handOvers = 0;
    host = Platform::Host::Headless(profile.path());
    // Hooked up before the runtime exists, so that what start-up reports is recorded too.
    services().journal.written = [this](const Entry& entry) { journal.push_back(entry); };
    runtime =
        std::make_unique<Runtime>(Runtime::Options{.assets = SourcePath("assets"), .headless = true, .clock = clock});
    Scenes::loaded().Subscribe(this, [this](const std::string& name) { handOvers += name == nextScene; });
}

void AdsTest::Configure(const std::string& patch) {
    auto config = nlohmann::json::parse(ReadFile(SourcePath("assets/config/AdsConfig.json")));
    // Set before the merge, so a test's patch can still override it.
    config["Configs"]["Config"]["SDK_adTimerInter"] = 30;
    config.merge_patch(nlohmann::json::parse(patch));
    Platform::Files::Replace(profile.path() / "remote-config.json", nlohmann::json{{"AdsConfig", config}}.dump());
}

void AdsTest::Launch(const std::string& scene) {
    Scenes::Load(scene);
    game.Step();
    facade().MainMenuSceneName = nextScene;
}

void AdsTest::Start(const std::string& patch) {
    Configure(patch);
    Launch();
    game.RunUntil([&] { return handOvers > 0 && facade().isSDKInitialized(); });
    game.RunFor(500ms);
}

void AdsTest::CloseAd(Driver::Span after) {
    // A failed assertion leaves only this helper; the calling test carries on.
    ASSERT_TRUE(stage().fullScreen());
    game.RunFor(after);
    stage().CloseFullScreen();
    game.RunFor(150ms);
}

void AdsTest::ComeBack() {
    Input::current().focusChanged.Raise(false);
    Input::current().focusChanged.Raise(true);
    game.RunFor(400ms);
}

std::string AdsTest::shownUnit() {
    return stage().fullScreen() ? stage().fullScreen()->unit : "";
}

std::vector<AdsTest::Entry> AdsTest::Sent(std::string_view service, std::string_view name) const {
    std::vector<Entry> matches;
    std::ranges::copy_if(journal, std::back_inserter(matches), [&](const Entry& entry) {
        return entry.service == service && (name.empty() || entry.name == name);
    });
    return matches;
}

std::vector<std::string> AdsTest::Names(std::string_view service) const {
    std::vector<std::string> names;
    // The conditional yields a copy in both cases, which the loop keeps alive.
    for (const Entry& entry : service.empty() ? journal : Sent(service))
        names.push_back(service.empty() ? entry.service + ':' + entry.name : entry.name);
    return names;
}

int AdsTest::Loads(const std::string& unit) const {
    return std::ranges::count_if(journal, [&](const Entry& entry) {
        // The name is checked first, as other entries may have no parameters.
        return entry.name == "load" && entry.parameters.front().second == Platform::EventValue(unit);
    });
}

} // namespace Testing
