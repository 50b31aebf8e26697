#include "battle-trace/Trace.h"
#include "data/BattleRecords.h"
#include "engine/graphics/DrawList.h"
#include "game/screens/battle/UI_Scout.h"
#include "journeys/harness/Playground.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <numeric>

namespace Velmor::Tarrowind {
namespace {

/// The time that this thread has run, which other programs on the machine do not add to.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Plays the stored siege of 200 units on the replay screen at 60 frames a second, and times each frame: the
/// simulation's step, every update, the syncs' answers, and drawing up to the triangles.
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
        // The syncs then fall on the same frames in every run.
        playground.game.Sync();
        screen.PlayReply();
        for (size_t frame = 0; screen.isStarted(); ++frame) {
            playground.game.clock().Advance(Testing::Driver::frameLength);
            playground.game.BeforeFrame();
            const double start = ThreadMilliseconds();
            Runtime::current().Frame();
            benchmark::DoNotOptimize(Runtime::current().Compose().vertices().data());
            const double spent = ThreadMilliseconds() - start;
            best.resize(std::max(best.size(), frame + 1), spent);
            best[frame] = std::min(best[frame], spent);
        }
        // A player sees a battle once, so the first run is also reported by itself.
        state.counters.try_emplace("cold_worst_ms", std::ranges::max(best));
    }
    state.counters["frames"] = static_cast<double>(best.size());
    state.counters["mean_frame_ms"] = std::reduce(best.begin(), best.end()) / static_cast<double>(best.size());
    state.counters["worst_frame_ms"] = std::ranges::max(best);
}
BENCHMARK(SiegeOnScreen)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Velmor::Tarrowind
