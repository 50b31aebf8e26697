/*
 * Exercises the ad formats from request to close against scripted ads. NetworkTest runs its cases
 * twice, with mediated (1) and direct (2) loading, while FormatsTest covers behaviour tied to one
 * network or to none. The tests ask through Corvanta's static calls, move the clock with game and
 * CloseAd, and then look at the stage, the callbacks' counters or the journal. Much rests on
 * elapsed time, such as gaps between ads, watch time, retries and expiry.
 */
#include "ads/AdsTest.h"
#include "engine/core/Time.h"
#include "platform/desktop/HeadlessDesktop.h"
#include "platform/desktop/Toasts.h"

#include <fmt/format.h>

namespace Testing {
namespace {
using testing::Contains;
using testing::ElementsAre;

/// What must hold on both networks.
struct NetworkTest : AdsTest, testing::WithParamInterface<int> {
    bool direct() const { return GetParam() == 2; }
    std::string UnitOf(const std::string& format) const { return (direct() ? "direct/" : "mediated/") + format; }

    void StartOnNetwork() {
        // Doubled braces are fmt's escape for a literal one, and index 0 repeats the same
        // parameter, so one value picks the network for all these formats. Menu and Reward are set
        // up to be refused, the first because a fresh profile is only in session 1.
        Start(fmt::format(R"({{"Shop": {{"Inter": {{"Network": {0}}}, "RV": {{"Network": {0}}}}},
                               "Menu": {{"Inter": {{"StartFromSession": 2}}}}, "Reward": {{"Inter": {{"Enabled": false}}}},
                               "BannerAds": {{"SimpleBanner": {{"Network": {0}}}, "MedRect": {{"Network": {0}}}}},
                               "OpenAds": {{"OpenAd": {{"Network": {0}, "ShowOnResume": true}}}}}})",
                          GetParam()));
    }

    void ShowVideo(const Tracked* owner) {
        Corvanta::showRewardedVideoAds(
            Placeholders::Shop, owner, [this] { ++completed; }, [this] { ++failed; });
    }

    int completed = 0, failed = 0;
};

INSTANTIATE_TEST_SUITE_P(, NetworkTest, testing::Values(1, 2));

TEST_P(NetworkTest, AnInterstitialPassesItsGatesAndThenWaitsOutTheGap) {
    StartOnNetwork();
    EXPECT_FALSE(Corvanta::ShowInterestitial(Placeholders::Menu));
    EXPECT_FALSE(Corvanta::ShowInterestitial(Placeholders::Reward));
    ASSERT_TRUE(Corvanta::ShowInterestitial(Placeholders::Shop));
    EXPECT_EQ(shownUnit(), UnitOf("interstitial"));
    CloseAd();
    EXPECT_FALSE(facade().AdShowingAtTheMoment);

    game.RunFor(1s);
    // Lands exactly 30 s after the last ad, where the request is still refused; one more frame
    // gets past the gap.
    game.Step(facade().lastAdShownTime + 30s - clock->Date());
    EXPECT_FALSE(Corvanta::ShowInterestitial(Placeholders::Shop, this, [&] { ++completed; }));
    game.Step();
    ASSERT_TRUE(Corvanta::ShowInterestitial(Placeholders::Shop));
    CloseAd();
    EXPECT_EQ(completed, 1) << "the refused call's callback waits for the next close";
}

TEST_P(NetworkTest, AFailedDisplayResumesOpenAdsAndIsNotTheLastAd) {
    StartOnNetwork();
    for (const AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
        const auto show = [&] {
            kind == AdKind::Rewarded ? ShowVideo(this) : void(Corvanta::ShowInterestitial(Placeholders::Shop));
        };
        game.RunFor(16s);
        stage().script(kind).failsToDisplay = true;
        show();
        EXPECT_TRUE(facade().isOpenAdsPaused());
        game.RunFor(16s);
        EXPECT_FALSE(facade().isOpenAdsPaused());

        stage().script(kind).failsToDisplay = false;
        kind == AdKind::Rewarded ? facade().isRewardedVideoAvailable(Placeholders::Shop)
                                 : facade().isInterestitialAvailable(Placeholders::Shop);
        game.RunFor(1s);
        // Only 17 s have gone by since the failure. Had it counted as the last ad, the 30 s gap
        // would refuse the interstitial and CloseAd would find nothing to close.
        show();
        CloseAd();
    }
    EXPECT_EQ(completed, 0);
}

TEST_P(NetworkTest, OnlyAWatchedVideoPaysAndOnlyWhileItsOwnerLives) {
    StartOnNetwork();
    ShowVideo(this);
    EXPECT_EQ(shownUnit(), UnitOf("rewarded"));
    // A copy of the reward callback, so that it can be fired after its ad has closed.
    const auto lateReward = stage().fullScreen()->rewarded;
    CloseAd(2s);
    lateReward();
    game.RunFor(1s);
    // Closed too early as well, which shows that the late reward is not credited to the next
    // video.
    ShowVideo(this);
    CloseAd(2s);
    EXPECT_EQ(completed, 0);

    game.RunFor(1s);
    ShowVideo(this);
    // Four seconds earn the reward, but it is paid out only at the close.
    game.RunFor(4s);
    EXPECT_EQ(completed, 0);
    CloseAd();
    EXPECT_EQ(completed, 1);

    game.RunFor(1s);
    // The temporary owner dies at the end of this statement, while the ad is still on screen, so
    // neither callback may run.
    ShowVideo(std::make_unique<Tracked>().get());
    CloseAd(4s);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 0);
}

TEST_P(NetworkTest, AMissingVideoFailsAtOnceWithAToast) {
    stage().script(AdKind::Rewarded).fills = false;
    StartOnNetwork();
    ShowVideo(this);
    EXPECT_EQ(failed, 1);
    EXPECT_THAT(host->toasts().current(), testing::Pointee(testing::EndsWith("Check your internet connection.")));
    EXPECT_THAT(Sent("analytics", "AdFailedToShow").at(0).parameters,
                Contains(Platform::EventParameters::value_type("AdPlatform", "Max")));
}

TEST_P(NetworkTest, ABannerHiddenWhileItLoadsNeverShows) {
    StartOnNetwork();
    Corvanta::ShowBanner(Placeholders::GamePlay);
    // The load is still under way here; when it finishes, it must not bring the banner up.
    Corvanta::hideBanner();
    game.RunFor(1s);
    EXPECT_FALSE(stage().banner(AdKind::Banner) || facade().bannerBeingShown);

    // Asking twice gives one banner, as the single revenue entry below shows.
    Corvanta::ShowBanner(Placeholders::GamePlay);
    Corvanta::ShowBanner(Placeholders::GamePlay);
    game.RunFor(1s);
    EXPECT_TRUE(stage().banner(AdKind::Banner) && facade().bannerBeingShown);
    EXPECT_EQ(Sent("attribution", "ad-revenue").size(), 1u);
    Corvanta::hideBanner();
    EXPECT_FALSE(stage().banner(AdKind::Banner));
}

TEST_P(NetworkTest, ComingBackShowsAnOpenAdInPlaceOfTheBanners) {
    StartOnNetwork();
    Corvanta::ShowBanner(Placeholders::GamePlay);
    Corvanta::showBigBanner(Placeholders::Menu, Platform::AdPosition::BottomRight,
                            Platform::AdViewPosition::BottomRight);
    game.RunFor(16s);
    ComeBack();
    EXPECT_EQ(shownUnit(), UnitOf("open"));
    EXPECT_FALSE(stage().banner(AdKind::Banner) || stage().banner(AdKind::Rectangle));
    CloseAd();
    // With the waits in ComeBack and CloseAd this makes less than 29 s since the open ad appeared,
    // so the next return falls inside the 30 s gap.
    game.RunFor(28s);
    ASSERT_TRUE(stage().banner(AdKind::Banner) && stage().banner(AdKind::Rectangle));
    EXPECT_EQ(stage().banner(AdKind::Rectangle)->corner, glm::vec2(1, 1));

    ComeBack();
    EXPECT_EQ(shownUnit(), "") << "within 30 s of the last ad";
    // Now the 30 s are over, and only the banner click holds the open ad back. That wait counts
    // from the return: at the second ComeBack the click is 20.4 s old, but the first return only
    // 10.4 s.
    game.RunFor(3s);
    stage().ClickBanner(AdKind::Banner);
    game.RunFor(10s);
    ComeBack();
    game.RunFor(10s);
    ComeBack();
    EXPECT_EQ(shownUnit(), "") << "within 15 s of returning from a banner";

    game.RunFor(6s);
    // One frame of four hours outdates the loaded ad. The first return shows nothing; by the
    // second, 400 ms later, a new ad is there.
    game.Step(4h);
    ComeBack();
    EXPECT_EQ(shownUnit(), "") << "the ad has expired";
    ComeBack();
    EXPECT_EQ(shownUnit(), UnitOf("open"));
}

using FormatsTest = AdsTest;

TEST_F(FormatsTest, FailedMediatedLoadsAreRetriedEverMoreSlowly) {
    std::map<std::string, std::vector<int>> gaps;
    std::map<std::string, double> lastLoad;
    // Takes the place of the fixture's hook, so the journal gets no more entries and only load
    // times are noted.
    services().journal.written = [&](const Entry& entry) {
        if (entry.name != "load")
            return;
        const auto unit = std::get<std::string>(entry.parameters.front().second);
        // A unit's first load finds the map's initial 0 and so records no gap.
        if (const double last = std::exchange(lastLoad[unit], Engine::Time::elapsed()))
            gaps[unit].push_back(static_cast<int>(Engine::Time::elapsed() - last));
    };
    stage().script(AdKind::Interstitial).fills = stage().script(AdKind::Rewarded).fills = false;
    Launch();
    game.RunFor(200s);
    // The delay doubles up to 64 s and then stays there. These gaps add up to 190 s, so the next
    // load would fall outside the 200 s run.
    EXPECT_THAT(gaps["mediated/interstitial"], ElementsAre(2, 4, 8, 16, 32, 64, 64));
    EXPECT_THAT(gaps["mediated/rewarded"], ElementsAre(2, 4, 8, 16, 32, 64, 64));
}

TEST_F(FormatsTest, ADoubleAdFollowsAtOnceAndThenBothUnitsReload) {
    Start(R"({"Shop": {"Inter": {"Network": 1, "DoubleAds": true}}})");
    int closed = 0;
    ASSERT_TRUE(Corvanta::ShowInterestitial(Placeholders::Shop, this, [&] { ++closed; }));
    CloseAd();
    EXPECT_EQ(shownUnit(), "mediated/second-interstitial");
    CloseAd();
    EXPECT_EQ(shownUnit(), "");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Loads("mediated/interstitial"), 2);
    EXPECT_EQ(Loads("mediated/second-interstitial"), 2);
}

TEST_F(FormatsTest, ARewardedInterstitialAlwaysAnswersAndReloadsEverLater) {
    Start();
    std::string outcomes;
    const auto show = [&] {
        Corvanta::showRVInter(
            Placeholders::Reward, this, [&] { outcomes += '+'; }, [&] { outcomes += '-'; });
    };
    show();
    CloseAd(4s);
    // With the 150 ms in CloseAd, this wait is long enough for the first reload. The same wait
    // after the second ad is too short, so the third request fails, one frame later, and two more
    // seconds bring the ad.
    game.RunFor(2500ms);
    show();
    CloseAd(1s);
    game.RunFor(2500ms);
    show();
    EXPECT_EQ(outcomes, "+-");
    game.Step();
    EXPECT_EQ(outcomes, "+--");
    game.RunFor(2s);
    EXPECT_TRUE(facade().isRewardedInterestitialAvailble());
}

TEST_F(FormatsTest, ACollapsibleBannerFoldsTowardsItsEdge) {
    Start(R"({"BannerAds": {"SimpleBanner": {"Network": 2, "Expandable": true, "Adaptive": true}}})");
    using enum Platform::AdPosition;
    // The last parameter of the load names the edge to fold towards. For the centre there is no
    // such parameter, so the last one is the unit itself.
    for (const auto& [position, last] :
         {std::pair{TopLeft, "top"}, {BottomRight, "bottom"}, {Center, "direct/banner"}}) {
        Corvanta::ShowBanner(Placeholders::GamePlay, Platform::standardBannerSize, position);
        EXPECT_EQ(Sent("direct-ads", "load").back().parameters.back().second, Platform::EventValue(last));
    }
    game.RunFor(1s);
    EXPECT_EQ(stage().banner(AdKind::Banner)->size.width, Platform::AdSize::fullWidth);
}

TEST_F(FormatsTest, WithoutANetworkAdsStopOnlyWhenTheCheckIsOn) {
    for (const bool check : {false, true}) {
        Reset();
        Start(fmt::format(R"({{"Configs": {{"Config": {{"SDKEnableNoInternetCheck": {}}}}}}})", check));
        host->headlessDesktop().online = false;
        EXPECT_EQ(Corvanta::ShowInterestitial(Placeholders::Shop), !check);
        EXPECT_EQ(facade().isInternetAvailable(), !check);
        EXPECT_EQ(Sent("analytics", "NoInternetConnection").size(), 1u);
    }
}

TEST_F(FormatsTest, AnAdBreakRepeatsUntilItIsStopped) {
    Start(R"({"Configs": {"Config": {"SDKEnableAdBreak": true, "SDKAdBreakTimer": 2}}})");
    int breaks = 0;
    // With true, one break comes in 5 s although a 2 s timer would fit two. With false, the same
    // span brings two, and none follows the stop, which makes three.
    facade().setAdBreakCallBack(
        this, [&] { ++breaks; }, true);
    game.RunFor(5s);
    EXPECT_EQ(breaks, 1);
    facade().setAdBreakCallBack(
        this, [&] { ++breaks; }, false);
    game.RunFor(5s);
    facade().stopAdBreakLogic();
    game.RunFor(5s);
    EXPECT_EQ(breaks, 3);
}

} // namespace
} // namespace Testing
