/*
 * Decides whether an ad or the review prompt may be shown now, and passes accepted calls to the
 * manager concerned. The ad gates record the placement in the facade and test the internet
 * connection; SDK state, enable switch and first session are tested as each format needs. For
 * banners and rewarded interstitials the configuration also picks the network. Refusals reach the
 * caller differently: the banner gates just log, the interstitial and review gates answer through
 * their result, and the rewarded gates can show a toast or call the failure callback.
 */
#include "ads/formats/AdGates.h"

#include "ads/Framework.h"
#include "ads/formats/AdmobBanners.h"
#include "ads/formats/AdmobRVInter.h"
#include "ads/formats/InterestitialsManager.h"
#include "ads/formats/MaxBanners.h"
#include "ads/formats/RVManager.h"
#include "ads/prompts/GooglePlayReviewManager.h"
#include "engine/scene/Object.h"

namespace Velmor::Tarrowind::Ads::AdGates {
namespace {

constexpr char notAvailable[] = "Rewarded Videos are Not Available. Check your internet connection.";
constexpr char notAvailableInCapitals[] = "Rewarded Videos are Not Available. Check your Internet Connection.";

/// A call that comes before the SDKs are up is refused as one that finds no ad ready; a later one may find them up.
bool Initialized(bool initialized) {
    if (!initialized)
        Log("!!!!SDK is not Initialized. Make sure you have called init funtion.!!!");
    return initialized;
}

} // namespace

void Banner(Placeholders placement, Platform::AdSize size, Platform::AdPosition admobPosition,
            Platform::AdViewPosition maxPosition) {
    Corvanta& facade = Facade();
    if (!facade.isInternetAvailable())
        return Log("No Internet to Show Banner Ads");
    // Stored after the connection test, so a call refused for lack of internet leaves the previous
    // placement in force.
    facade.Placeholder_Banner = placement;
    if (!facade.isInternetAvailable())
        return;
    const auto group = Placements().getPlceHolderObj(PlaceholderReader::SimpleBannerPlaceHolder);
    // The name is one of the reader's fixed ones, so a null group can mean only that no
    // configuration is loaded.
    if (!group)
        return Log("Banners Json Object is Null. Check JSON");
    const AdType& banner = group->SimpleBanner;
    if (!banner.Enabled)
        return Log("Banners are Disabled from Json");
    // The starting session itself is allowed: with StartFromSession at 3, sessions 1 and 2 are
    // refused and session 3 passes.
    if (facade.SDKsessionNumber < banner.StartFromSession)
        return Log("Banners Cannot be Shown Due to Session Number.{}/{}", banner.StartFromSession,
                   facade.SDKsessionNumber);

    // Size and Expandable matter to AdMob alone; MAX is given a position of its own type and the
    // Adaptive switch.
    if (banner.onAdmob())
        AdmobBanners::Instance()->ShowBanner(size, admobPosition, banner.Expandable, banner.Adaptive);
    else
        MaxBanners::Instance()->ShowBanner(maxPosition, banner.Adaptive);
}

void BigBanner(Placeholders placement, Platform::AdPosition admobPosition, Platform::AdViewPosition maxPosition) {
    Corvanta& facade = Facade();
    if (!facade.isInternetAvailable())
        return Log("No Internet to Show MRect Banner Ads");
    facade.Placeholder_BigBanner = placement;
    if (!Initialized(facade.AdsSDKInitialized))
        return;
    const auto group = Placements().getPlceHolderObj(PlaceholderReader::MrectPlaceHolder);
    if (!group)
        return Log("MedRect Json Object is Null. Check JSON");
    if (!group->MedRect.Enabled)
        return Log("MedRect are Disabled from Json");
    if (facade.SDKsessionNumber < group->MedRect.StartFromSession)
        return Log("MedRect Cannot be Shown Due to Session Number.");

    // MedRect has its own network setting, so a big banner may come from another network than the
    // small one.
    if (group->MedRect.onAdmob())
        AdmobBanners::Instance()->showBigBanner(admobPosition);
    else
        MaxBanners::Instance()->showBigBanner(maxPosition);
}

bool Interstitial(Placeholders placement, Action closed) {
    Corvanta& facade = Facade();
    if (!facade.isInternetAvailable())
        return Refuse("No Internet to Show Inter Ads");
    facade.Placeholder_Inter = placement;
    Log("Trying to show ad for {}", Name(placement));
    // Before the SDKs are up the manager is not reached and the closed callback is dropped
    // uncalled. A caller that gets false from this test must carry on by itself.
    return Initialized(facade.AdsSDKInitialized) &&
           InterestitialsManager::Instance()->ShowInterestitial(std::move(closed));
}

void RewardedVideo(Placeholders placement, Action completed, Action failed) {
    Corvanta& facade = Facade();
    facade.Placeholder_RV = placement;
    Log("Trying to show ad for {}", Name(placement));
    // A sent init call is enough here, whereas big banners and interstitials wait until the SDKs
    // are initialized.
    if (!Initialized(facade.SDKInitCallSent || facade.AdsSDKInitialized)) {
        // Runs inside this call and ahead of the toast, so the caller must be ready for its
        // failure callback before this function returns.
        if (failed)
            failed();
        return facade._ShowAndroidToastMessage(notAvailable);
    }
    if (!facade.isInternetAvailable())
        return facade._ShowAndroidToastMessage(notAvailableInCapitals);
    // A missing manager is treated as a setup error and thrown, unlike an ad that is not ready,
    // which ends in a toast.
    if (!RVManager::Instance()) {
        Log("RV MANAGER IS NULL.");
        throw std::runtime_error("There is no RVManager");
    }
    if (!RVManager::Instance()->showRewardedVideoAds(std::move(completed), failed))
        facade._ShowAndroidToastMessage(notAvailable);
}

void RewardedInterstitial(Placeholders placement, Action completed, Action failed) {
    Corvanta& facade = Facade();
    facade.Placeholder_RVInter = placement;
    if (!Initialized(facade.SDKInitCallSent || facade.AdsSDKInitialized)) {
        // In a later frame, as when the ad is not ready.
        if (failed)
            facade.After(0, std::move(failed));
        return facade._ShowAndroidToastMessage(notAvailableInCapitals);
    }
    if (!facade.isInternetAvailable())
        return facade._ShowAndroidToastMessage(notAvailable);
    const auto group = Placements().getPlceHolderObj(PlaceholderReader::RVInterPlaceholder);
    // Throws where the banner gates would log and return, so a configuration must be loaded before
    // this gate is used with the SDKs up and a connection.
    if (!group)
        throw std::runtime_error("There is no placement configuration");
    if (!group->RVInter.Enabled)
        return Log("Rewarded Inters are Nor Admob or They are Not Enabled.");

    // Any network but AdMob turns the request into a rewarded video for the same placement. With
    // Network at 1, for example, both callbacks move on to that call and AdmobRVInter is not
    // needed.
    if (!group->RVInter.onAdmob())
        return Corvanta::showRewardedVideoAds(placement, &facade, std::move(completed), std::move(failed));
    if (!AdmobRVInter::Instance())
        throw std::runtime_error("There is no AdmobRVInter");
    if (!AdmobRVInter::Instance()->showAdmobRVInter(placement, std::move(completed), std::move(failed)))
        facade._ShowAndroidToastMessage(notAvailableInCapitals);
}

bool ReviewPrompt(int level) {
    Corvanta& facade = Facade();
    if (!GooglePlayReviewManager::Instance()->EnableInAppReview)
        return Refuse("Review System is Disabled.");
    Log("Review System is Enabled. Starting Review Logic.");
    if (facade.getUserReviewValue() != 0)
        return Refuse("Cannot Show Review, Already done by User.");
    // The level has to match exactly: with UserReviewLevelNo at 7, levels 6 and 8 are both
    // refused, so a game that skips reporting level 7 gets no prompt.
    if (level != facade.UserReviewLevelNo)
        return Refuse("Level Not Matched.Rating Dialog will not be shown.{}/{}", level, facade.UserReviewLevelNo);

    Log("Level Matched.Trying to Show Rating Dialog");
    // The bypass goes straight to the review manager; otherwise the game's own dialog object is
    // activated first, and it must have been assigned.
    if (facade.byPassCutomRateUsDialog)
        GooglePlayReviewManager::Instance()->ShowRateUsDialog();
    else
        facade.RateUsDialog->SetActive(true);
    // True means that a dialog was requested, not that the player has seen or answered it.
    return true;
}

} // namespace Velmor::Tarrowind::Ads::AdGates
