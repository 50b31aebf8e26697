/*
 * Checks what the services are told about ads, revenue, levels and remote values. The tests start
 * the framework, make their calls, let frames run and compare the recorded names or parameters in
 * order; clearing the journal first keeps start-up entries out of the comparison. The running
 * revenue total lives in the settings and not in the journal, so it survives Reset.
 */
#include "ads/AdsTest.h"
#include "platform/Settings.h"
#include "platform/storage/Files.h"

#include <thread>

namespace Testing {
namespace {
using Platform::EventParameters;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Ads = Velmor::Tarrowind::Ads;

using AnalyticsTest = AdsTest;

TEST_F(AnalyticsTest, APaidAdIsReportedToEveryServiceInItsFormatsOrder) {
    Start(R"({"Configs": {"Config": {"LogAFExtraEvents": true}}})");
    stage().script(AdKind::Interstitial).revenue = 0.012345;
    journal.clear();
    Corvanta::ShowInterestitial(Placeholders::Default);
    game.Step();
    // An interstitial tells game-analytics first, while the rewarded video below starts with
    // analytics and attribution and reaches game-analytics after them.
    EXPECT_THAT(Names(), ElementsAre("game-analytics:AdPaid", "game-analytics:ad", "analytics:AdPaid",
                                     "attribution:ad-revenue", "attribution:af_ad_view"));
    // Entry 2 is analytics:AdPaid. The parameters are an ordered list in which LevelNo comes
    // twice, and the value is the scripted 0.012345 after a trip through single precision.
    EXPECT_EQ(journal.at(2).parameters, (EventParameters{{"Placeholder", "Default"},
                                                         {"LevelNo", -1},
                                                         {"AdSource", "N.A"},
                                                         {"AdPlatform", "Admob"},
                                                         {"AdUnitName", "N.A"},
                                                         {"Currency", "USD"},
                                                         {"value", 0.01234500017017126},
                                                         {"LevelNo", -1},
                                                         {"LevelType", "Default"},
                                                         {"AdFormat", "Interestitial"}}));
    CloseAd();

    journal.clear();
    Corvanta::showRewardedVideoAds(Placeholders::Shop, this, {});
    game.Step();
    EXPECT_THAT(Names(), ElementsAre("analytics:ad_impression", "attribution:ad-revenue", "attribution:af_ad_view",
                                     "game-analytics:AdPaid", "game-analytics:ad", "analytics:AdPaid"));
    // The newlines on both sides make this match a whole line of the file.
    EXPECT_THAT(
        ReadFile(profile.path() / "events.jsonl"),
        testing::HasSubstr("\n"
                           R"({"service":"analytics","event":"SDKInfo","parameters":[["Version","Corvantis_4.3"]]})"
                           "\n"));
}

TEST_F(AnalyticsTest, AFilteredPaymentIsMirroredButAddsNoValue) {
    Start();
    journal.clear();
    Corvanta::ShowBanner(Placeholders::GamePlay);
    game.RunFor(1s);
    EXPECT_THAT(Names("analytics"), ElementsAre("ad_impression"));
    EXPECT_THAT(Names("game-analytics"), ElementsAre("AdPaid", "ad"));
    // The running total is kept under this key, so its absence shows that the banner's payment was
    // not added.
    EXPECT_FALSE(Platform::Settings::HasKey("userLevelLTV"));
}

TEST_F(AnalyticsTest, RevenueAddsUpAcrossLaunchesAndCrossesEachThresholdOnce) {
    Start();
    journal.clear();
    facade().updateUserLevelLTV(0.0015, "Banner");
    facade().updateUserLevelLTV(0.0005, "Banner");
    game.Step();
    EXPECT_THAT(Names("analytics"), IsEmpty());

    Reset();
    Start();
    journal.clear();
    // Starting from the 0.002 saved by the first run, the total goes to 0.012 and then 0.013.
    // Three thresholds lie on that way, and each is reported once.
    facade().updateUserLevelLTV(0.01, "OpenAd");
    facade().updateUserLevelLTV(0.001, "OpenAd");
    game.Step();
    EXPECT_THAT(Names("analytics"),
                ElementsAre("AdLTV_OneDay_Top50Percent", "AdLTV_OneDay_Top40Percent", "AdLTV_OneDay_Top30Percent"));
    EXPECT_FLOAT_EQ(Platform::Settings::GetFloat("userLevelLTV"), 0.013f);
}

TEST_F(AnalyticsTest, RemoteValuesReplaceTheCallersFallbackOnceReady) {
    Platform::Files::Replace(profile.path() / "remote-config.json",
                             R"({"Var1": 20, "Ratio": 0.5, "On": true,
                                 "LTVjson_Android": {"ltvjson": {"AdLTV_OneDay_Top10Percent": 0.25}}})");
    Launch("SampleSplash");
    EXPECT_EQ(facade().getValueString("Unknown", "fallback"), "fallback");
    game.RunFor(1s);
    // Once the remote values are in, an unknown key gives an empty string and no longer the
    // caller's fallback.
    EXPECT_EQ(facade().getValueString("Unknown", "fallback"), "");
    // This key ends in a backquote and is not in the document above; the answer is neither Var1's
    // 20 nor the caller's 9.
    EXPECT_EQ(facade().getRemoteLong("Var`", 9), 1);
    EXPECT_EQ(facade().getRemoteLong("Var1", 9), 20);
    EXPECT_EQ(facade().getValueDouble("Ratio", 9), 0.5);
    EXPECT_TRUE(facade().getRemoteValuebool("On", false));
    EXPECT_EQ(Log::Count("fetchRemoteValues"), 1);

    journal.clear();
    // The total goes to 0.25 and then 0.5. One event comes, under the name from the remote
    // document, so that list has replaced the thresholds used otherwise.
    facade().updateUserLevelLTV(0.25, "Banner");
    facade().updateUserLevelLTV(0.25, "Banner");
    game.Step();
    EXPECT_THAT(Names("analytics"), ElementsAre("AdLTV_OneDay_Top10Percent"));
}

TEST_F(AnalyticsTest, AnAnswerFromAnotherThreadIsActedOnInTheMainThread) {
    services().analytics.script.checksOnWorker = true;
    Configure("{}");
    Launch();
    std::optional<std::thread::id> filledOn;
    facade().setFirebaseRemoteFuntionsForGameLogic(this, [&](auto&) { filledOn = std::this_thread::get_id(); }, {});
    game.RunUntil([&] { return handOvers > 0 && facade().isSDKInitialized(); });
    // The test's own thread runs the frames, so it is the main one. An optional left empty would
    // compare unequal, so this also proves that the callback ran.
    EXPECT_EQ(filledOn, std::this_thread::get_id());
    EXPECT_EQ(Sent("attribution", "start").size(), 1u);
}

TEST_F(AnalyticsTest, ALevelsEndTellsTheAdsWatchedSinceItsStart) {
    Start();
    // Closed before the level starts, so it must not show up in InterWatched.
    Corvanta::ShowInterestitial(Placeholders::Default);
    CloseAd();
    const auto started = clock->Date();
    facade().logLevelProgression(Ads::LevelStatus::LevelStart, Ads::LevelType::Boss, 4, {});
    Corvanta::showRewardedVideoAds(Placeholders::Shop, this, {});
    CloseAd();
    // Counts as a rewarded view like the video before it, hence the 2 in RVWatched.
    Corvanta::showRVInter(Placeholders::Shop, this, {});
    CloseAd();
    // The two ads have used up some of the time, so the step covers just what is left of nine
    // seconds.
    game.Step(started + 9s - clock->Date());
    facade().logLevelProgression(Ads::LevelStatus::LevelFailed, Ads::LevelType::Boss, 4,
                                 Ads::LevelFailReason::OutOfTime);

    // Here all values go out as strings; analytics below gets the level as a number and neither
    // the time nor the ad counts.
    EXPECT_EQ(Sent("game-analytics", "LevelFailed").at(0).parameters, (EventParameters{{"LevelNo", "4"},
                                                                                       {"LevelType", "Boss"},
                                                                                       {"TimeTaken", "9"},
                                                                                       {"InterWatched", "0"},
                                                                                       {"RVWatched", "2"},
                                                                                       {"FailReason", "OutOfTime"}}));
    EXPECT_EQ(Sent("analytics", "LevelFailed").at(0).parameters,
              (EventParameters{{"LevelType", "Boss"}, {"LevelNo", 4}, {"LevelFailReason", "OutOfTime"}}));
}

TEST_F(AnalyticsTest, AChildsDataIsWithheldFromAttributionAndMediation) {
    Configure(R"({"OpenAds": {"OpenAd": {"ShowOnLaunch": true}}})");
    Launch();
    // Must be set before the frames that initialise the services, as the flag shapes what they are
    // told at their start.
    facade().isChildDirected = true;
    game.RunFor(1s);
    EXPECT_EQ(Sent("attribution", "start").at(0).parameters,
              (EventParameters{{"debug", 0}, {"collectTcfData", 0}, {"dataUsage", 0}, {"adsPersonalization", 0}}));
    EXPECT_EQ(Sent("mediated-ads", "initialize").at(0).parameters,
              (EventParameters{{"userId", "USER_ID"}, {"ageRestricted", 1}, {"doNotSell", 1}}));
}

} // namespace
} // namespace Testing
