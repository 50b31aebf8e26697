#include "ads/Corvanta.h"
#include "engine/scene/Scenes.h"
#include "journeys/harness/Journey.h"
#include "net/Tessaline.h"
#include "platform/Settings.h"
#include "server/LocalServer.h"

namespace Testing {
namespace {

using AdsInTheGame = Journey;

TEST_F(AdsInTheGame, TheFirstSceneLeadsToTheBaseWithTheSdksReady) {
    game.Launch(SceneIndex::framework);
    Platform::Settings::SetInt("VideoPlayed", 1);
    game.RunFor(1s);
    game.RunUntil([] { return Engine::Scenes::activeName() != "Splash"; });
    EXPECT_TRUE(Corvanta::Instance()->isSDKInitialized());
    game.WaitUntilLoaded();

    Corvanta::ShowBanner(Corvanta::Placeholders::GamePlay);
    game.WaitFor("TestBanner");
    game.RunFor(2s);
    Look("ads/home-banner");
}

TEST_F(AdsInTheGame, TheNetworkDemoIsToldTheTimeAndLeavesNoHandlerBehind) {
    game.Launch(SceneIndex::framework);
    game.Step();
    Engine::Scenes::Load("SampleNetwork");
    game.RunUntil([] { return Log::Count("Server Time: ") == 1; }, 3s);
    EXPECT_TRUE(Velmor::Tessaline::Client::Tessaline::isConnected());

    Engine::Scenes::Load("SampleNames");
    game.Step();
    Velmor::Tessaline::Client::Tessaline::OnDisconnectedFromServer.Raise();
    EXPECT_EQ(Log::Count("Disconnected from server."), 0);
}

} // namespace
} // namespace Testing
