#include "ads/AdsTest.h"
#include "ads/Framework.h"
#include "platform/Settings.h"
#include "platform/desktop/HeadlessDesktop.h"
#include "platform/desktop/Toasts.h"
#include "platform/storage/Files.h"

namespace Testing {
namespace {
using Platform::StandIns;
using testing::IsEmpty;
using Velmor::Tarrowind::Ads::PlaceholderReader;
using Velmor::Tarrowind::Ads::Placements;
using Velmor::Tarrowind::Ads::SecondsSince;

// One way a launch can go. The script is a plain function pointer, so its lambdas cannot capture;
// handOverSeconds is the start of a one-second window; error, if set, is a text that must have
// been logged as an error exactly once.
struct Path {
    const char* name;
    bool launchAd;
    void (*script)(StandIns&);
    double handOverSeconds;
    bool reportsStartTime = false;
    const char* error = nullptr;
};

// AdLate's ad needs 9 s to load, so the hand-over at 7 s goes ahead without it. AdOff takes 5 s
// but AdOffAndFailsToLoad only half a second: the outcome of the load matters even when the ad is
// not to be shown.
const Path paths[] = {
    {"AdOff", false, [](StandIns&) {}, 5},
    {"AdLoaded", true, [](StandIns&) {}, 0.5, true},
    {"AdFailsToLoad", true, [](StandIns& s) { s.stage.script(AdKind::AppOpen).fills = false; }, 0.5, true},
    {"AdFailsToShow", true, [](StandIns& s) { s.stage.script(AdKind::AppOpen).failsToDisplay = true; }, 0.5, true},
    {"AdLate", true, [](StandIns& s) { s.stage.script(AdKind::AppOpen).loadSeconds = 9; }, 7, true},
    {"AdOffAndFailsToLoad", false, [](StandIns& s) { s.stage.script(AdKind::AppOpen).fills = false; }, 0.5, true},
    {"ConsentRefused", true, [](StandIns& s) { s.consent.script.granted = false; }, 5},
    {"ConsentUnreachable", false, [](StandIns& s) { s.consent.script.updateError = "offline"; }, 5},
    {"ConsentFormFails", false, [](StandIns& s) { s.consent.script.formError = "no form"; }, 5, false, "no form"},
    {"NoAnalytics", true, [](StandIns& s) { s.analytics.script.dependencyProblem = "gone"; }, 5, false, "gone"},
    {"FetchNeverAnswered", true, [](StandIns& s) { s.remoteConfig.script.answersFetch = false; }, 10},
    {"ActivationFails", true, [](StandIns& s) { s.remoteConfig.script.activates = false; }, 10},
};

struct StartUpTest : AdsTest {
    // Steps in 50 ms frames until the next scene arrives, giving up after 20 simulated seconds,
    // which then fails the upper bound. Once the log shows a new request for the scene, frames of
    // 0 ms hold the clock still while the file is read, so that the reading time does not distort
    // the result.
    void ExpectOneHandOverAfter(double seconds) {
        const auto launched = clock->Date();
        while (handOvers == 0 && SecondsSince(launched) < 20) {
            game.Step(50ms);
            // The scene is read on another thread, which simulated time does not wait for.
            if (Log::Count("Call sent to Show MainMenu") > _released)
                for (int frames = 0; handOvers == 0 && frames < 1'000'000; ++frames)
                    game.Step(0ms);
        }
        EXPECT_GE(SecondsSince(launched), seconds);
        EXPECT_LT(SecondsSince(launched), seconds + 1);
        // Outlasts the longest expected hand-over of 10 s, so that a leftover timer would fire and
        // be counted.
        game.RunFor(12s);
        EXPECT_EQ(handOvers, 1);
        // The log goes on across Reset, so this count is the base for the next call in the same
        // test.
        _released = Log::Count("Call sent to Show MainMenu");
    }

private:
    int _released = 0;
};

struct HandOverTest : StartUpTest, testing::WithParamInterface<std::tuple<Path, int>> {};

TEST_P(HandOverTest, HappensOnceAndOnTime) {
    const auto& [path, network] = GetParam();
    Configure(
        fmt::format(R"({{"OpenAds": {{"OpenAd": {{"Network": {}, "ShowOnLaunch": {}}}}}}})", network, path.launchAd));
    path.script(services());
    Launch();
    ExpectOneHandOverAfter(path.handOverSeconds);

    EXPECT_EQ(Sent("analytics", "SDKStartTime").size(), path.reportsStartTime ? 1u : 0u);
    const char* launchAd = network == 2 ? "direct/open" : "mediated/open";
    // Only in the AdLoaded case is an ad still up at this point, since the test never closes it.
    EXPECT_EQ(shownUnit(), std::string_view(path.name) == "AdLoaded" ? launchAd : "");
    EXPECT_EQ(facade().OpenAdBG->activeSelf(), !shownUnit().empty());
    if (path.error) {
        EXPECT_EQ(Log::TakeErrors(path.error), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(, HandOverTest, testing::Combine(testing::ValuesIn(paths), testing::Values(1, 2)),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + std::to_string(std::get<1>(info.param));
                         });

TEST_F(StartUpTest, WithoutAReadableConfigurationItHandsOverAndShowsNothing) {
    // A text that is there but malformed also fails the fetch, so the backup timer's five seconds come first.
    for (const auto& [file, seconds] : {std::pair{"Missing", 5}, {"../../tests/fixtures/ads/Malformed", 10}}) {
        Reset();
        Launch();
        Placements().jsonFileName = file;
        ExpectOneHandOverAfter(seconds);

        Corvanta::ShowBanner(Placeholders::GamePlay);
        EXPECT_FALSE(Corvanta::ShowInterestitial(Placeholders::Default));
        EXPECT_FALSE(facade().isInterestitialAvailable(Placeholders::Default));
        EXPECT_FALSE(facade().isRewardedInterestitialAvailble());
        Corvanta::showRewardedVideoAds(Placeholders::Shop, this, {});
        Corvanta::showRVInter(Placeholders::Shop, this, {});
        ComeBack();
        EXPECT_EQ(shownUnit(), "");
        EXPECT_FALSE(stage().banner(AdKind::Banner));
    }
    EXPECT_EQ(Log::Count("Exception While Showing RV Inter "), 2);
}

TEST_F(StartUpTest, AHandOverAskedForBeforeTheLoadIsKept) {
    Launch();
    facade().setMainmenuScene();
    ExpectOneHandOverAfter(0);
}

TEST_F(StartUpTest, RefusedConsentStartsNeitherAnalyticsNorANetwork) {
    services().consent.script.granted = false;
    // Start returns only once the SDKs count as initialised, so a refusal does not hold that up,
    // although the four services below hear nothing.
    Start();
    Corvanta::ShowBanner(Placeholders::GamePlay);
    EXPECT_FALSE(Corvanta::ShowInterestitial(Placeholders::LevelComplete));
    game.RunFor(5s);
    for (const char* service : {"analytics", "attribution", "direct-ads", "mediated-ads"})
        EXPECT_THAT(Names(service), IsEmpty()) << service;

    // With AdMob never started, its rewarded interstitials were never switched on.
    Corvanta::showRVInter(Placeholders::Shop, this, {});
    EXPECT_FALSE(facade().isRewardedInterestitialAvailble());
    EXPECT_EQ(Log::Count("Exception While Showing RV Inter "), 1);
}

TEST_F(StartUpTest, ATrackingAnswerStartsAnalyticsWithoutTheSecondService) {
    services().consent.script.granted = false;
    Start();
    facade().ByteBrewHelperObj->Destroy();
    // This frame lets the destruction take effect before the answer comes in.
    game.Step();
    facade().ATTStatusRecieved(3);
    game.RunFor(1s);
    EXPECT_EQ(Log::Count("Firebase is ready"), 1);
    EXPECT_EQ(Log::Count("ByeBrew Initiated..."), 1);
}

TEST_F(StartUpTest, ARemoteConfigurationReplacesTheLocalOneOnlyWhenLongEnoughAndSound) {
    // Builds a JSON object of exactly this many characters, filled with spaces. The length must be
    // at least 2, or the unsigned subtraction wraps.
    const auto document = [](size_t length) { return "{" + std::string(length - 2, ' ') + "}"; };
    // Fifty characters are too few and 51 enough. The 60 spaces and the object with a trailing x
    // are long enough but not valid JSON.
    const std::pair<std::string, bool> cases[] = {
        {document(50), false}, {document(51), true}, {std::string(60, ' '), false}, {document(60) + "x", false}};
    for (const auto& [text, replaces] : cases) {
        Reset();
        Platform::Files::Replace(profile.path() / "remote-config.json", R"({"AdsConfig": ")" + text + "\"}");
        Launch();
        game.RunFor(1s);
        // The accepted object is empty, so Enabled turning false shows that the local settings are
        // gone.
        EXPECT_EQ(Placements().getPlceHolderObj(Placeholders::Shop)->RV.Enabled, !replaces) << text.size();
        EXPECT_TRUE(Placements().areRewardedMax);
    }
    // One session for each of the four launches on this profile; the run made by the constructor
    // launched nothing and does not count.
    EXPECT_EQ(Platform::Settings::GetInt("SDKsessionNumber"), 4);
}

TEST_F(StartUpTest, TheFirstDoubleAdEndsTheSearchForNetworks) {
    PlaceholderReader reader;
    reader.setRemoteJson(
        R"({"Default": {"SimpleBanner": {"Network": 2}, "MedRect": {"Network": 1}, "rv": {"Network": 1}},
                             "Menu": {"Inter": {"Network": 3}}, "Shop": {"RV": {"Network": 2}}})");
    // Menu's 3 switches double ads on and ends the search, so Shop's 2 leaves areRewardedAdmob
    // false, though the placement itself keeps that 2. The lower-case rv in Default does not set
    // areRewardedMax either.
    EXPECT_TRUE(reader.DoubleAdsEnabled && reader.areBannerMax);
    EXPECT_FALSE(reader.areBannerAdmob || reader.areRewardedAdmob || reader.areRewardedMax);
    EXPECT_EQ(reader.getPlceHolderObj(Placeholders::Shop)->RV.Network, 2);
    EXPECT_EQ(reader.getPlceHolderObj("Default"), nullptr);
}

TEST_F(StartUpTest, BeforeInitialisationOnlyTheBannerMayBeAskedFor) {
    for (const bool hiddenAgain : {false, true}) {
        Reset();
        Launch();
        game.Step();
        // Unlike the calls in EarlyCallTest, this one is remembered until the SDKs are up, unless
        // hideBanner takes it back.
        Corvanta::ShowBanner(Placeholders::GamePlay);
        if (hiddenAgain)
            Corvanta::hideBanner();
        game.RunFor(6s);
        EXPECT_EQ(stage().banner(AdKind::Banner) == nullptr, hiddenAgain);
        EXPECT_FALSE(runtime->quitting());
    }
    Reset();
    // No scene has been launched since Reset, so there is no framework for the call to reach.
    Corvanta::ShowInterestitial(Placeholders::Default);
    EXPECT_FALSE(runtime->quitting()) << "without the framework a call does nothing";
}

// Declared ahead because EarlyCall's function pointer takes a reference to it, while its own base
// needs EarlyCall.
struct EarlyCallTest;

/// A call that the next scene can make before the SDKs are up.
struct EarlyCall {
    const char* name;
    /// Nothing for a call without a result.
    std::optional<bool> (*ask)(EarlyCallTest&);
    AdKind kind;
    /// What a rewarded call tells the player when no ad is ready.
    std::string toast;

    bool rewarded() const { return !toast.empty(); }
    // GoogleTest finds this by argument-dependent lookup and prints the name in place of raw
    // bytes.
    friend void PrintTo(const EarlyCall& call, std::ostream* out) { *out << call.name; }
};

struct EarlyCallTest : AdsTest, testing::WithParamInterface<EarlyCall> {
    // The rectangle sits in a banner slot; the other kinds are full-screen, where the kind has to
    // match too.
    bool shown() {
        const AdKind kind = GetParam().kind;
        if (kind == AdKind::Rectangle)
            return stage().banner(kind) != nullptr;
        return stage().fullScreen() && stage().fullScreen()->kind == kind;
    }

    int completed = 0, failed = 0;
};

/// Asks `show` for a rewarded ad, counting how it ends.
template <auto show, Placeholders placement>
std::optional<bool> AskRewarded(EarlyCallTest& test) {
    // Both choices are template arguments, so each instance is a plain function that fits
    // EarlyCall::ask without captures.
    show(
        placement, &test, [&test] { ++test.completed; }, [&test] { ++test.failed; });
    return {};
}

const EarlyCall earlyCalls[] = {
    {"Interstitial",
     [](EarlyCallTest&) -> std::optional<bool> { return Corvanta::ShowInterestitial(Placeholders::LevelComplete); },
     AdKind::Interstitial},
    {"MediumRectangle",
     [](EarlyCallTest&) -> std::optional<bool> {
         Corvanta::showBigBanner(Placeholders::Menu, Platform::AdPosition::BottomRight,
                                 Platform::AdViewPosition::BottomRight);
         return {};
     },
     AdKind::Rectangle},
    {"RewardedVideo", AskRewarded<&Corvanta::showRewardedVideoAds, Placeholders::Shop>, AdKind::Rewarded,
     "Rewarded Videos are Not Available. Check your internet connection."},
    {"RewardedInterstitial", AskRewarded<&Corvanta::showRVInter, Placeholders::Reward>, AdKind::RewardedInterstitial,
     "Rewarded Videos are Not Available. Check your Internet Connection."},
};

TEST_P(EarlyCallTest, IsRefusedAsWhenNoAdIsReadyAndTheGameGoesOn) {
    const EarlyCall& call = GetParam();
    // A launch ad that fails at once hands over long before the SDKs are up.
    Configure(
        R"({"OpenAds": {"OpenAd": {"ShowOnLaunch": true}}, "LevelComplete": {"Inter": {"StartFromSession": 0}}})");
    // The patch above also lowers LevelComplete's session gate to 0, so that the first session is
    // no reason to refuse the interstitial.
    stage().script(AdKind::AppOpen).fills = false;
    Launch();
    game.RunUntil([&] { return handOvers == 1; });
    ASSERT_FALSE(facade().isSDKInitialized());

    // An empty optional differs from true as well as from false, so calls without a result pass
    // both this check and the one after initialisation.
    EXPECT_NE(call.ask(*this), true);
    EXPECT_EQ(Log::Count("Corvanta: !!!!SDK is not Initialized. Make sure you have called init funtion.!!!"), 1);
    game.Step();
    EXPECT_EQ(failed, call.rewarded() ? 1 : 0);
    const std::string* toast = host->toasts().current();
    EXPECT_EQ(toast ? *toast : "", call.toast);
    EXPECT_FALSE(runtime->quitting());

    game.RunUntil([&] { return facade().isSDKInitialized(); });
    game.RunFor(1s);
    EXPECT_FALSE(shown()) << "the refused call is not kept for later";
    EXPECT_EQ(completed, 0);

    EXPECT_NE(call.ask(*this), false);
    game.RunFor(500ms);
    EXPECT_TRUE(shown());
    // Four seconds are enough to earn the reward. The rectangle is left out because CloseAd
    // asserts a full-screen ad.
    if (call.kind != AdKind::Rectangle)
        CloseAd(4s);
    EXPECT_EQ(completed, call.rewarded() ? 1 : 0);
    EXPECT_EQ(failed, call.rewarded() ? 1 : 0);
    EXPECT_FALSE(runtime->quitting());
}

INSTANTIATE_TEST_SUITE_P(, EarlyCallTest, testing::ValuesIn(earlyCalls),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUpTest, TheReminderComesADayAfterTheLaunchAndThenDaily) {
    Start();
    // The steps add up: 23 h gives no reminder, 24 h one, 47 h still one and 120 h two, so a jump
    // over several days brings a single reminder.
    for (const auto& [hours, count] : {std::pair{23h, 0u}, {1h, 1u}, {23h, 1u}, {73h, 2u}}) {
        game.Step(hours);
        game.Step();
        EXPECT_EQ(host->headlessDesktop().notifications.size(), count);
    }
}

} // namespace
} // namespace Testing
