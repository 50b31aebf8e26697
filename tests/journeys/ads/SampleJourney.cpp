/*
 * Drives the sample scene that demonstrates the advertising facade. The first test goes through
 * the ad buttons in the order a user would, closing each full-screen ad before the next, and
 * follows the results in the log and on the screen. The second taps every button in the list of
 * calls and compares the answers and the events sent.
 */
#include "ads/AdsTest.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/DropDown.h"
#include "samples/CV_SampleScript.h"

namespace Testing {
namespace {
using namespace Engine;

using SampleJourney = AdsTest;

TEST_F(SampleJourney, EveryButtonReachesTheFacade) {
    Configure(R"({"LevelComplete": {"Inter": {"StartFromSession": 0}}})");
    Scenes::Load("SampleSplash");
    game.WaitFor("Sample");
    game.Tap("initAds");
    EXPECT_EQ(Log::Count("SDK VERSION"), 1);

    // The second choice must replace the first: the placeholder checked below belongs to option 8.
    for (const int option : {3, 8})
        game.Find("Placement")->Get<DropDown>()->SetValue(option);
    EXPECT_EQ(Scenes::FindComponent<Velmor::Tarrowind::Samples::CV_SampleScript>()->CurrentPlaceholder,
              Placeholders::LevelComplete);

    const std::pair<const char*, const char*> fullScreenAds[] = {
        {"showInter", "InterAd has been closed"},
        {"showRewardedAd", "Rewarded Video Complete"},
        {"showRewardedInterestitial", "Rewarded Inter Complete"}};
    for (const auto& [button, line] : fullScreenAds) {
        game.Tap(button);
        game.WaitFor("TestAd/Continue");
        game.Screenshot(std::string("ads/sample-") + button);
        game.Tap("TestAd/Continue");
        game.RunFor(300ms);
        // Exactly one line for each ad, so a callback that runs twice fails as well.
        EXPECT_EQ(Log::Count(line), 1) << button;
    }

    game.Tap("showBanner");
    game.Tap("showBigBanner");
    game.WaitFor("TestBanner");
    game.WaitFor("TestRectangle");
    game.Screenshot("ads/sample");
    game.Tap("hideBanner");
    game.Tap("hideBigBanner");
    game.Step();
    EXPECT_FALSE(game.Shown("TestBanner") || game.Shown("TestRectangle"));

    game.Tap("showRateUS");
    game.WaitFor("Toast");
    game.Tap("RateUsDialog/Close");
    game.Tap("changeScene");
    // Going to the other scene and back must bring the sample up again.
    game.Tap("Back");
    game.WaitFor("Sample");
}

TEST_F(SampleJourney, HasAButtonForEveryOtherCallOfTheFacade) {
    Scenes::Load("SampleSplash");
    game.WaitFor("Sample");
    std::map<std::string, std::string> answers;
    // Takes whatever buttons the list holds. Answers without an expected value are collected too,
    // but the superset check lets them pass.
    for (const Ref<Object>& button : game.Find("Calls")->Children()) {
        game.Tap(button);
        // The answer starts with the button's name and two more characters. For getRemoteLong that
        // is 13 + 2, and the rest is "2". A shorter text makes substr throw.
        answers[button->name()] = game.Text("Sample/Answer").substr(button->name().size() + 2);
    }
    const std::map<std::string, std::string> expected{{"isRewardedVideoAvailable", "true"},
                                                      {"isOpenAdsPaused", "true"},
                                                      {"getRemoteLong", "2"},
                                                      {"getRemoteValuebool", "true"},
                                                      {"getValueDouble", "3"},
                                                      {"getValueString", "4"},
                                                      {"currentActiveSceneName", "SampleSceneForAds"}};
    EXPECT_THAT(answers, testing::IsSupersetOf(expected));
    EXPECT_THAT(Names("analytics"),
                testing::IsSupersetOf({"SampleEvent", "SampleText", "SampleNumber", "LevelStart", "PowerUpUsed"}));
    // One of the buttons raises an exception on purpose. It must end up in the log and not stop
    // the test.
    EXPECT_EQ(Log::Count("Exception: A failure made up"), 1);
}

} // namespace
} // namespace Testing
