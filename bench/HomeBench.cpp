#include "engine/graphics/Bitmap.h"
#include "engine/graphics/DrawCalls.h"
#include "game/common/Player.h"
#include "game/world/camera/CameraController.h"
#include "game/world/grid/BuildGrid.h"
#include "game/world/obstacles/ObstacleBuilding.h"
#include "game/world/obstacles/ObstacleBuildingManager.h"
#include "game/world/obstacles/ObstacleKind.h"
#include "journeys/harness/Playground.h"
#include "protocol/AccountMessages.h"

#include <benchmark/benchmark.h>

namespace Velmor::Tarrowind {
namespace {

constexpr size_t obstacleCount = 200;

/// A veteran's base with both campaign areas and a full field of obstacles, seen from as far out as the camera goes.
struct CrowdedHome : Testing::Playground {
    explicit CrowdedHome(Vec2 view = {0, 20}) {
        Play(Start::veteran);
        ObstacleBuildingManager& field = *ObstacleBuildingManager::instance();
        while (field.obstacleBuildings.size() < obstacleCount) {
            const Vec2i cell = BuildGrid::instanse()->GetBestBuildingPlace(1, 1);
            field.obstacleBuildings.push_back(ObstacleBuilding::Create(obstacleKinds.front(), cell, 1, field.object()));
        }
        CameraController& camera = *CameraController::instanse();
        camera.Target = view;
        camera.zoom = std::numeric_limits<float>::max();
        camera.Snap();
    }
};

/// A frame's updates and its draw calls. The server is left out, and so no sync is answered.
void HomeFrame(benchmark::State& state) {
    CrowdedHome home;
    Runtime& runtime = Runtime::current();
    DrawCalls merger;
    size_t calls = 0;
    for (auto _ : state) {
        home.game.clock().Advance(Testing::Driver::frameLength);
        runtime.Frame();
        const DrawList& list = runtime.Compose();
        calls = merger.Merge(list, list.clip().size()).size();
    }
    state.counters["calls"] = static_cast<double>(calls);
}
BENCHMARK(HomeFrame)->Unit(benchmark::kMillisecond);

/// From the packet to the rebuilt base.
void HomeSync(benchmark::State& state) {
    CrowdedHome home;
    Player& player = *Player::instanse();
    const Net::Packet answer = Encode(Answer::Sync{Answer::success, player.data});
    for (auto _ : state) {
        Net::Packet packet = answer;
        player.lastUpdateSent = Time::Now();
        player.ReceivedPaket(packet);
    }
    state.counters["buildings"] =
        static_cast<double>(player.data->buildings.size() + player.data->campaignBuildings.size());
}
BENCHMARK(HomeSync)->Unit(benchmark::kMillisecond);

/// A frame drawn and read back: over the base (0), and over the forest (1), where the most is painted over.
void HomePicture(benchmark::State& state) {
    CrowdedHome home(state.range(0) ? Vec2(100, 100) : Vec2(0, 20));
    Runtime::current().Capture();
    for (auto _ : state)
        benchmark::DoNotOptimize(Runtime::current().Capture().pixels.data());
}
BENCHMARK(HomePicture)
    ->ArgName("forest")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

} // namespace
} // namespace Velmor::Tarrowind
