#include "battle-trace/Trace.h"
#include "data/BattleRecords.h"
#include "engine/graphics/DrawList.h"
#include "game/screens/battle/UI_Scout.h"
#include "journeys/harness/Playground.h"

#include <benchmark/benchmark.h>

#include <numeric>

namespace Velmor::Tarrowind {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// Plays the stored siege of 200 units on the replay screen at 60 frames a second, and times each frame: the
/// simulation's step, every update, and drawing up to the triangles.
void SiegeOnScreen(benchmark::State& state) {
    const auto report =
        std::make_shared<Data::BattleReport>(LoadReport(Testing::SourcePath("tests/fixtures/battles/siege.xml")));
    Testing::Playground playground;
    playground.Play(Server::Start::veteran);
    UI_Scout& screen = *UI_Scout::instanse();

    // A frame does much the same work in every run, so its best time is what it costs without interruptions.
    std::vector<double> best;
    for ([[maybe_unused]] const auto run : state) {
        screen.Open(std::make_shared<Data::Player>(), report->type, report);
        Runtime::current().Compose();
        screen.PlayReply();
        for (size_t frame = 0; screen.isStarted(); ++frame) {
            const auto start = std::chrono::steady_clock::now();
            playground.game.Step();
            benchmark::DoNotOptimize(Runtime::current().Compose().vertices().data());
            const double spent = Milliseconds(std::chrono::steady_clock::now() - start).count();
            best.resize(std::max(best.size(), frame + 1), spent);
            best[frame] = std::min(best[frame], spent);
        }
    }
    state.counters["frames"] = static_cast<double>(best.size());
    state.counters["mean_frame_ms"] = std::reduce(best.begin(), best.end()) / static_cast<double>(best.size());
    state.counters["worst_frame_ms"] = std::ranges::max(best);
}
BENCHMARK(SiegeOnScreen)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Velmor::Tarrowind
