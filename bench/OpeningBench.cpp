/*
 * Registers one benchmark for each screen or tab, all run by the same timing function. A
 * registration pairs a callback that opens the screen with one that closes it. Each round brings
 * the game up to date, times the opening with one step and one composition, then closes the screen
 * and lets the game run on before the next round.
 */
#include "game/screens/army/UI_Research.h"
#include "game/screens/army/UI_Spell.h"
#include "game/screens/army/UI_SummonPortal.h"
#include "game/screens/army/UI_Train.h"
#include "game/screens/home/UI_CampaignMissions.h"
#include "game/screens/settings/UI_PrivacyPolicy.h"
#include "game/screens/settings/UI_Settings.h"
#include "game/screens/store/UI_Build.h"
#include "game/screens/store/UI_Shop.h"
#include "journeys/harness/Playground.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Velmor::Tarrowind;
using namespace std::chrono_literals;

/// The frame in which a screen opens over a veteran's base, up to its triangles. `first_ms` is the first opening, which
/// has no text laid out yet.
void Opening(benchmark::State& state, const std::function<void()>& open, const std::function<void()>& close) {
    Testing::Playground playground;
    playground.Play(Testing::Playground::Start::veteran);
    for (auto _ : state) {
        // Syncing and composing first keeps work left from the previous round out of the timed
        // frame.
        playground.game.Sync();
        Runtime::current().Compose();
        const auto start = std::chrono::steady_clock::now();
        open();
        playground.game.Step();
        Runtime::current().Compose();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        // emplace does nothing when the key exists, so the first round's value stays while later
        // rounds pass through the same line.
        state.counters.emplace("first_ms", took.count() * 1000);
        close();
        // This second lies outside the measured time and lets what the closing set going run on
        // before the screen opens again.
        playground.game.RunFor(1s);
    }
}

// The name gets the prefix Open/, so a filter on that prefix selects the whole group.
void Register(const std::string& name, std::function<void()> open, std::function<void()> close) {
    benchmark::RegisterBenchmark(("Open/" + name).c_str(), Opening, std::move(open), std::move(close))
        ->UseManualTime()
        ->Iterations(30)
        ->Unit(benchmark::kMillisecond);
}

void RegisterShopTab(const std::string& name, UI_Shop::Tab tab) {
    // Showing the shop and switching to the tab both count towards the measured time.
    const auto open = [tab] {
        UI_Shop::instanse()->SetStatus(true);
        UI_Shop::instanse()->BuildingsTabClick(tab);
    };
    Register("Shop/" + name, open, [] { UI_Shop::instanse()->SetStatus(false); });
}

// clang-format off
[[maybe_unused]] const bool registered = [] {
    // This runs while the program's static objects are initialized, so the benchmarks are known
    // before main starts. The screens are looked up inside the callbacks, and so not until Opening
    // has set up its playground.
    RegisterShopTab("Buildings", UI_Shop::Tab::buildings);
    RegisterShopTab("Decorations", UI_Shop::Tab::decorations);
    RegisterShopTab("Resources", UI_Shop::Tab::resources);
    RegisterShopTab("Offers", UI_Shop::Tab::offers);
    // Placing a building is ended through UI_Build and not through the shop that started it.
    Register("Placement", [] { UI_Shop::instanse()->PlaceBuilding(Data::BuildingID::mine, std::nullopt, 1); },
                          [] { UI_Build::instanse()->Cancel(); });
    Register("Missions", [] { UI_CampaignMissions::instance->SetStatus(true, 0); },
                         [] { UI_CampaignMissions::instance->SetStatus(false); });
    Register("Settings", [] { UI_Settings::instanse()->Open(); }, [] { UI_Settings::instanse()->Close(); });
    Register("PrivacyPolicy", [] { UI_PrivacyPolicy::instanse()->Open(); }, [] { UI_PrivacyPolicy::instanse()->Close(); });
    // Both army entries open the same screen and differ only in the tab they ask for, so they
    // share one way of closing.
    Register("Army/Army", [] { UI_Train::instanse->Open(SelectedScreen::Army); }, [] { UI_Train::instanse->Close(); });
    Register("Army/TrainTroops", [] { UI_Train::instanse->Open(SelectedScreen::TrainTroops); },
                                 [] { UI_Train::instanse->Close(); });
    Register("Spells", [] { UI_Spell::instanse()->SetStatus(true); }, [] { UI_Spell::instanse()->Close(); });
    Register("Research", [] { UI_Research::instanse()->SetStatus(true); }, [] { UI_Research::instanse()->Close(); });
    Register("Portal", [] { UI_SummonPortal::instanse()->SetStatus(true); }, [] { UI_SummonPortal::instanse()->Close(); });
    return true;
}();
// clang-format on

} // namespace
