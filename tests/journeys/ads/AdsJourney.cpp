/*
 * Plays the advertising flows as a user meets them: consent, the launch ad, rewarded videos,
 * banners, the rating dialog, the lost network and the tracking dialogs. The tests launch or start
 * the app, call the facade or tap widgets by their path, and then compare the widgets shown, the
 * analytics events and the count of hand-overs to the game. Look is called on the way to check the
 * texts of the current screen in eight languages. The journal of events grows through a test, so
 * some tests clear it first.
 */
#include "ads/AdsTest.h"
#include "ads/prompts/ATTDialog.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/text/Translations.h"
#include "platform/desktop/HeadlessDesktop.h"

namespace Testing {
namespace {
using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct AdsJourney : AdsTest {
    // The language is global, so a test that fails halfway must not leave it to the next one.
    ~AdsJourney() override { Translations::SetLanguage("en"); }

    /// Checks the texts in every language, and takes a picture in English and in Persian.
    void Look(const std::string& name) {
        // English comes last, so the test goes on in it and can compare English texts after a
        // Look.
        for (const std::string language : {"ru", "ar", "es", "fr", "it", "de", "fa", "en"}) {
            Translations::SetLanguage(language);
            // One step lets the texts take up the new language, and 1 ms hardly moves the timers
            // of the screen being checked.
            game.Step(1ms);
            EXPECT_THAT(game.BrokenTexts(), IsEmpty()) << name << " in " << language;
            if (language == "en" || language == "fa")
                game.Screenshot("ads/" + name + '-' + language);
        }
    }
};

TEST_F(AdsJourney, TheConsentFormHoldsTheLaunchAndComesBackUntilAdsAreAllowed) {
    // Starts the app again without a scripted answer to the consent question, so that it depends
    // on what earlier launches have stored.
    const auto launch = [&] {
        Reset();
        services().consent.script.granted.reset();
        Launch();
    };
    launch();
    game.RunFor(12s);
    Look("consent");
    // Nobody has answered yet, and even after 12 s the launch must not have gone on.
    EXPECT_EQ(handOvers, 0);
    game.Tap("Consent/Refuse");
    game.RunUntil([&] { return handOvers == 1; }, 1s);
    EXPECT_FALSE(game.Shown("Consent"));
    EXPECT_THAT(Names("analytics"), IsEmpty());

    launch();
    game.RunFor(6s);
    game.Tap("Consent/Allow");
    game.RunUntil([&] { return handOvers == 1; });
    EXPECT_TRUE(facade().isRewardedVideoAvailable(Placeholders::Shop));

    // No tap this time: the permission given at the second launch must carry this one through by
    // itself.
    launch();
    game.RunUntil([&] { return handOvers == 1; });
    EXPECT_TRUE(facade().isRewardedVideoAvailable(Placeholders::Shop));
}

TEST_F(AdsJourney, TheLaunchAdCoversTheNextSceneUntilItIsClosed) {
    Configure(R"({"OpenAds": {"OpenAd": {"ShowOnLaunch": true}}})");
    Launch();
    game.Screenshot("ads/splash");
    game.WaitFor("TestAd");
    game.RunUntil([&] { return handOvers == 1; });
    // The game already has control here, while the ad and its background still cover the scene.
    EXPECT_TRUE(game.Shown("OpenAdBG"));
    Look("open");
    game.Tap("TestAd/Close");
    game.RunFor(200ms);
    EXPECT_FALSE(game.Shown("TestAd"));
    EXPECT_FALSE(game.Shown("OpenAdBG"));
}

TEST_F(AdsJourney, AVideoSwallowsTapsAndPaysOnceWatched) {
    Start();
    int paid = 0;
    Corvanta::showRewardedVideoAds(Placeholders::Shop, this, [&] { ++paid; });
    game.RunFor(1s);
    Look("video");
    EXPECT_FALSE(game.Shown("TestAd/Continue"));
    // The ad lies over the button, and a tap that cannot reach its target throws.
    EXPECT_ANY_THROW(game.Tap("Back"));
    // The one tap that counts as a click on the ad in the check at the end.
    game.Tap("TestAd/Poster");

    game.WaitFor("TestAd/Earned");
    Look("video-watched");
    game.Tap("TestAd/Continue");
    game.RunFor(200ms);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Sent("analytics", "AdClick").size(), 1u);
}

TEST_F(AdsJourney, BannersAndToastsShowAndGo) {
    Start();
    Corvanta::ShowBanner(Placeholders::GamePlay);
    Corvanta::showBigBanner(Placeholders::Menu, Platform::AdPosition::BottomLeft, Platform::AdViewPosition::BottomLeft);
    facade()._ShowAndroidToastMessage("Rewarded Videos are Not Available. Check your internet connection.");
    game.RunFor(1s);
    Look("banners");
    game.Tap("TestBanner/Button");
    game.RunFor(2s);
    EXPECT_TRUE(facade().isBannerClicked);
    EXPECT_FALSE(game.Shown("Toast"));

    Corvanta::hideBanner();
    game.Step();
    // Hiding the banner must leave the big one alone, as the next line checks.
    EXPECT_FALSE(game.Shown("TestBanner"));
    EXPECT_TRUE(game.Shown("TestRectangle"));
}

TEST_F(AdsJourney, OnlyASubmittedRatingCountsAndOnlyAGoodOneReachesTheStore) {
    Start();
    journal.clear();
    EXPECT_FALSE(facade().ShowRateUsDialog(2));
    ASSERT_TRUE(facade().ShowRateUsDialog(3));
    // Stars are counted from 0, so this is the fifth. Closing the dialog throws the choice away:
    // the reopened one offers "Not Now" again and no event is sent.
    game.Tap("RateUsDialog/Star", 4);
    game.Tap("RateUsDialog/Close");
    ASSERT_TRUE(facade().ShowRateUsDialog(3));
    EXPECT_EQ(game.Text("RateUsDialog/Answer"), "Not Now");
    game.Tap("RateUsDialog/Answer");
    EXPECT_THAT(Names("analytics"), IsEmpty());

    ASSERT_TRUE(facade().ShowRateUsDialog(3));
    game.Tap("RateUsDialog/Star", 2);
    EXPECT_EQ(game.Count("RateUsDialog/Filled"), 3);
    Look("rate");
    game.Tap("RateUsDialog/Answer");
    // A submitted rating ends the asking, even though it was a bad one.
    EXPECT_FALSE(facade().ShowRateUsDialog(3));

    // Forgets the rating, or the dialog would not open again. The portrait layout has its own
    // widgets, hence the longer path.
    facade().setUserReviewValue(0);
    runtime->Resize({720, 1280});
    ASSERT_TRUE(facade().ShowRateUsDialog(3));
    game.Tap("RateUsDialog/Portrait/Star", 3);
    game.Screenshot("ads/rate-portrait");
    game.Tap("RateUsDialog/Answer");
    game.RunFor(300ms);
    // Three stars count as bad and four as good, and the review dialog follows the good rating
    // alone.
    EXPECT_THAT(Names("analytics"), ElementsAre("UserRatedInGame", "BadRatingGiven", "UserRatedInGame",
                                                "GoodRatingGiven", "inAppReviewDialogShown"));
}

TEST_F(AdsJourney, TheNoInternetDialogStaysUntilThereIsANetwork) {
    Start();
    journal.clear();
    host->headlessDesktop().online = false;
    // Stops the time, so that the test can tell a failed retry, which leaves it at 0, from a good
    // one, which sets it back to 1.
    Time::SetScale(0);
    facade().NoInternetDialog->SetActive(true);
    Look("no-internet");
    game.Tap("NoInternetDialog/Retry");
    game.Step();
    EXPECT_EQ(game.Text("Toast"), "Please Check Your Internet Connection Before Retrying.");
    EXPECT_EQ(Time::scale(), 0);

    host->headlessDesktop().online = true;
    game.Tap("NoInternetDialog/Retry");
    EXPECT_FALSE(game.Shown("NoInternetDialog"));
    EXPECT_EQ(Time::scale(), 1);

    facade().NoInternetDialog->SetActive(true);
    game.Tap("NoInternetDialog/Quit");
    EXPECT_TRUE(runtime->quitting());
    // Retry was tapped twice, once in vain, but a single retry event is expected.
    EXPECT_THAT(Names("analytics"), ElementsAre("RetryInternetCheck", "AppQuitNoInternet"));
}

TEST_F(AdsJourney, TheTrackingDialogsPassTheAnswerOn) {
    services().consent.script.granted = false;
    Start();
    Template::Load("ads/CustomATT").Instantiate();
    game.Tap("CustomATT/Landscape/OK");
    EXPECT_FALSE(game.Shown("CustomATT"));

    const auto dialog = Template::Load("ads/ATTDialog").Instantiate<Velmor::Tarrowind::Ads::ATTDialog>();
    game.Tap("ATTDialog/Landscape/OK");
    Look("tracking");
    EXPECT_EQ(Log::Count("Showing ATT Dialog."), 1);
    // The counts are totals of the log: the first status must not start Firebase, and the second
    // starts it once.
    for (const auto& [status, started] : {std::pair{100, 0}, {3, 1}}) {
        dialog->AuthorizationTrackingReceived(status);
        game.RunFor(1s);
        EXPECT_EQ(Log::Count("Firebase is ready"), started);
    }
}

} // namespace
} // namespace Testing
