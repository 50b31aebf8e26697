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

/// The settings take the banner away, and a change of language reloads the scene behind them. The main screen that a
/// scene loads asks for none; the first tap on the base does, through the mission list that it closes, as at a launch.
TEST_F(AdsInTheGame, TheBaseAsksForItsBannerAgainAfterALanguageSwitchAndARelaunch) {
    const auto expectTheBannerBackAtATap = [&](const std::string& after) {
        EXPECT_FALSE(game.Shown("TestBanner")) << "a banner before any tap, after " << after;
        game.TapAt({640, 360}); // the middle of the view
        game.RunFor(1s);
        EXPECT_TRUE(game.Shown("TestBanner")) << "no banner at a tap, after " << after;
        EXPECT_EQ(Corvanta::Instance()->Placeholder_Banner, Corvanta::Placeholders::GamePlay) << after;
    };
    Prepare(Start::veteran, LanguageID::english, SceneIndex::framework);
    game.WaitUntilLoaded();
    expectTheBannerBackAtATap("the launch");

    game.Tap("Main/Settings");
    game.Tap("Settings/Language");
    game.Tap("Languages/german");
    game.Tap("MessageBox/Confirm");
    game.RunUntil([] { return !Player::instanse(); });
    game.WaitUntilLoaded();
    expectTheBannerBackAtATap("the language switch");
    Look("ads/home-banner-de");

    game.Launch(SceneIndex::framework);
    game.WaitUntilLoaded();
    expectTheBannerBackAtATap("the relaunch");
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
