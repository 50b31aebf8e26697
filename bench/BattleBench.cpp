#include "battle-trace/Trace.h"
#include "battle/Replay.h"
#include "support/Folders.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Velmor::Tarrowind {
namespace {

constexpr int siegeUnits = 200;

/// The stored siege with its army thinned out or multiplied to about `units`.
Data::BattleReport Siege(int64_t units) {
    Data::BattleReport report = LoadReport(Testing::SourcePath("tests/fixtures/battles/siege.xml"));
    int64_t owed = 0;
    for (Data::BattleFrame& frame : report.frames)
        for (const Data::BattleFrameUnit& entry : std::exchange(frame.units, {}))
            for (owed += units; owed >= siegeUnits; owed -= siegeUnits)
                frame.units.push_back(entry);
    return report;
}

void BattleSiege(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const Data::BattleReport report = Siege(state.range(0));

    // Each step does the same work in every run, so its best time is what it costs without interruptions.
    std::vector<Clock::duration> steps(report.totalFrames, Clock::duration::max());
    for ([[maybe_unused]] const auto run : state) {
        Battle battle;
        InitializeFromReport(battle, report);
        for (Clock::duration& best : steps) {
            const Clock::time_point start = Clock::now();
            ReplayFrame(battle, report);
            best = std::min(best, Clock::now() - start);
        }
        benchmark::DoNotOptimize(battle.percentage());
    }
    state.counters["worst_step_ms"] = std::chrono::duration<double, std::milli>(std::ranges::max(steps)).count();
}
BENCHMARK(BattleSiege)->ArgName("units")->Arg(50)->Arg(siegeUnits)->Arg(800)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Velmor::Tarrowind
