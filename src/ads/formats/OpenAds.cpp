/*
 * Decides when an open ad is loaded and shown, and when the splash scene gives way to the main
 * menu. SDK callbacks, timers and focus changes raise flags, and `Update` takes them in a fixed
 * order, calling into the configured network's manager for the actual load and show. At launch an
 * ad that loads, a failure or a timeout ends the wait; later, a return to the game can ask for a
 * show. Banners are taken down before an ad and put back after it closes or fails to present.
 */
#include "ads/formats/OpenAds.h"

#include "ads/Framework.h"
#include "ads/formats/AdmobBanners.h"
#include "ads/formats/AdmobOpenAds.h"
#include "ads/formats/MaxBanners.h"
#include "ads/formats/MaxOpenAds.h"
#include "ads/formats/RVManager.h"
#include "engine/scene/Object.h"

namespace Velmor::Tarrowind::Ads {
using namespace Engine;
namespace {

constexpr float handOverWithoutAdSeconds = 5;
constexpr float showDelaySeconds = 0.2f;
constexpr float reloadSeconds = 1;
constexpr double resumeGapSeconds = 30;
constexpr double expiryHours = 4;

// Each banner's flag is raised before it is hidden, so `RestoreBanners` brings back just those
// that were up.
void HideBanners() {
    Corvanta& facade = Facade();
    if (facade.bannerBeingShown) {
        facade.OpenAdCheck_BannerBeingShown = true;
        Corvanta::hideBanner();
    }
    if (facade.BigbannerBeingShown) {
        facade.OpenAdCheck_BigBannerBeingShown = true;
        Corvanta::hideBigBanner();
    }
}

void RestoreBanners() {
    Corvanta& facade = Facade();
    const AdmobBanners& admob = *AdmobBanners::Instance();
    const MaxBanners& max = *MaxBanners::Instance();
    // Taking the flag means a second call, with no new hide in between, restores nothing.
    if (Take(facade.OpenAdCheck_BannerBeingShown))
        Corvanta::ShowBanner(facade.Placeholder_Banner, admob.CurrentSimpleBannerSize,
                             admob.CurrentSimpleBannerPosition, max.CurrentSimpleBannerPosition);
    if (Take(facade.OpenAdCheck_BigBannerBeingShown))
        Corvanta::showBigBanner(facade.Placeholder_BigBanner, admob.CurrentBigBannerPosition,
                                max.CurrentBigBannerPosition);
}

} // namespace

OpenAds& OpenAds::Configured() {
    if (Placements().openAd().onAdmob())
        return *AdmobOpenAds::Instance();
    return *MaxOpenAds::Instance();
}

// The order matters: a load goes out before a show is tried, and a show before the wait is ended,
// so an ad loaded on the splash scene starts its show and the hand-over in one pass. A load that
// `showOpenAds` asks for waits until the next `Update`.
void OpenAds::Update() {
    if (Take(_admobInitialized))
        SendFirstAdmobLoads();
    if (Take(_maxInitialized))
        SendFirstMaxLoads();
    if (Take(_dismissed))
        Facade().OpenAdBG->SetActive(false);
    if (Take(CallFromFirebase_StartOpenAdFuntionality))
        Firebase().shouldShowOpenAdsOnStartUpBasedOnSessionNumber() ? StartWithLaunchAd() : StartWithoutLaunchAd();
    if (Take(_loadWanted))
        LoadOpenAds();
    if (Take(_showWanted))
        showOpenAds();
    if (Take(_stopWaiting)) {
        // Cancelled first, so the timeout cannot end the same wait again and log a second start
        // time.
        StopStartUpWait();
        EndStartUpWait();
    }
    if (Take(_shouldSetMainMenu))
        Facade().setMainmenuScene();
}

void OpenAds::SendFirstAdmobLoads() {
    Log("Admob Inited Calling LoadAds.");
    SendFirstAdmobInterstitialLoads();
    if (Placements().areRewardedAdmob)
        RVManager::Instance()->RequestFromAdmob();
}

void OpenAds::SendFirstMaxLoads() {
    Log("Max Inited Calling LoadAds.");
    SendFirstMaxInterstitialLoads();
    if (Placements().areRewardedMax)
        RVManager::Instance()->RequestFromMax();
}

// The timeout is set before the SDKs start, so there is already a task to cancel when the ad loads
// or fails. With a wait of 8 seconds and an ad loaded after 3, the menu follows at 3; with no
// answer, at 8.
void OpenAds::StartWithLaunchAd() {
    const float wait = Facade().maxWaitToShowOpenAd;
    _startUpWait = After(wait, [this, wait] {
        if (!OnSplashScene())
            return;
        Log("Scene Switched after Waiting for Ad. {}S", wait);
        EndStartUpWait();
    });
    InternalOpeanAdOnStartup();
}

void OpenAds::StartWithoutLaunchAd() {
    StartSdksWithoutLaunchAd();
    // The ad that loads now is kept for the first return to the game.
    _openAdIsShownOnceOnStart = _loadWanted = true;
    After(handOverWithoutAdSeconds, [this] { _shouldSetMainMenu = true; });
    Log("Not waiting for OpenAds, Directly Loading Menu.");
}

void OpenAds::EndStartUpWait() {
    _shouldSetMainMenu = true;
    // The cast drops the fraction, so 7.9 seconds are logged as 7.
    const auto seconds = static_cast<int>(SecondsSince(Facade().SDKStartTime));
    Facade().logEventWithIntValueParameter("SDKStartTime", "Seconds", seconds);
}

bool OpenAds::OnSplashScene() {
    return Facade().currentActiveSceneName == Facade().SplashSceneName;
}

// Backdates the last ad by the full interval: with `adTimerInter` at 60, a call at 12:00:00
// records 11:59:00.
void OpenAds::RunOutInterstitialTimer() {
    Facade().lastAdShownTime = Time::Date() - std::chrono::seconds(Facade().adTimerInter);
}

// Each choice sets just its own field: consent is granted outright, while `doNotSell` follows the
// child-directed setting. The other field keeps its default.
void OpenAds::InitializeMax(MaxPrivacy privacy, Action done) {
    const Corvanta& facade = Facade();
    Platform::MediatedAds::Setup setup{facade.ApplovinSDKKey, "USER_ID", facade.isChildDirected};
    if (privacy == MaxPrivacy::ConsentGranted)
        setup.userConsent = true;
    else
        setup.doNotSell = facade.isChildDirected;
    Services().mediatedAds.Initialize(setup, std::move(done));
}

void OpenAds::ApplyDebuggerRule() {
    if (Facade().isTestModeEnabled)
        Services().mediatedAds.ShowMediationDebugger();
    else
        Services().mediatedAds.SetCreativeDebuggerEnabled(false);
}

void OpenAds::OnMaxInitialized() {
    ApplyDebuggerRule();
    _maxInitialized = true;
    Log("Max SDK Initted.");
}

bool OpenAds::RequestLaunchAd() {
    // `ShowOnLaunch` counts only on the splash scene. Once that is gone, an ad is still loaded for
    // a later return to the game.
    if (!Placements().openAd().ShowOnLaunch && OnSplashScene()) {
        _stopWaiting = true;
        return Refuse("Open Ads are disabled. Cannot Show.");
    }
    if (IsOpenAdAvailable())
        return false;
    _loadWanted = true;
    Log("Call sent to load OpenAds.");
    return true;
}

bool OpenAds::IsOpenAdAvailable() const {
    const double hours = SecondsSince(_loadTime) / 3600;
    Log("IsOpenAdAvailable Values: {} {}", hours, holdsAd() ? "OpenAd is not Null." : "OpenAd is Null.");
    // An ad expires by age even while the network still holds it: at 3.9 hours it may be shown, at
    // 4 it may not.
    return holdsAd() && hours < expiryHours;
}

void OpenAds::showOpenAds() {
    if (!IsOpenAdAvailable()) {
        // A missed show is not queued; this only fetches an ad for the next occasion.
        _loadWanted = true;
        return Log("Open Ad is not Available at the moment.");
    }
    Log("Open Ad Show call Started.");
    if (_isShowingOpenAd)
        return Log("Open Ad Not Available, Already Showing. Returning.");
    HideBanners();
    Run(ShowAfter(showDelaySeconds));
}

Routine OpenAds::ShowAfter(float realSeconds) {
    co_await RealSeconds(realSeconds);
    showOpenAdInternal();
}

bool OpenAds::shouldShowOpenAdOnAppStateChanged() const {
    const Corvanta& facade = Facade();
    const double seconds = SecondsSince(facade.lastAdShownTime);
    Log("Pause OpenAds Value is:{} & LastAdShow Time: {}", Truth(facade.pauseOpenAds), seconds);
    // The gap must be exceeded: 30 seconds after the last ad is too soon, 31 is enough. The pause
    // flag and the session number can each still refuse.
    return seconds > resumeGapSeconds && !facade.pauseOpenAds &&
           facade.SDKsessionNumber >= Placements().openAd().ResumeOpenAdSessionNumber;
}

void OpenAds::checkForOpenAdsOnStateChanged(bool focus) {
    Corvanta& facade = Facade();
    // All three are worked out before the test so that a refusal can log each of them.
    const bool wanted = facade.getShowMultipleOpenAds();
    const bool due = shouldShowOpenAdOnAppStateChanged();
    const bool screenFree = !facade.AdShowingAtTheMoment;
    if (!(focus && wanted && due && screenFree))
        return Log("Cannot Show Open Ads on State Changed.{} : {} : {}", Truth(wanted), Truth(due), Truth(screenFree));
    _showWanted = true;
    facade.Placeholder_OpenAd = Placeholders::Revive;
    Log("Showing OpenAd on State Changed.");
}

void OpenAds::OnAdLoaded() {
    _loadTime = Time::Date();
    // The first ad to load on the splash scene raises three flags at once: end the wait, never do
    // this again, and show. An ad that loads after the hand-over only gets its load time stamped.
    if (OnSplashScene() && !_openAdIsShownOnceOnStart)
        _stopWaiting = _openAdIsShownOnceOnStart = _showWanted = true;
}

void OpenAds::OnAdLoadFailed(const std::string& error) {
    Log("Failed to load the open ad. (reason: {{0}}) {}", error);
    StopWaitingIfOnSplash();
}

void OpenAds::OnAdOpened() {
    _isShowingOpenAd = true;
    Log("Displayed app open ad");
}

void OpenAds::OnAdClosed() {
    Log("Closed app open ad");
    _isShowingOpenAd = false;
    // A launch ad leaves the interstitial timer run out, while a later one restarts the count from
    // this close.
    Take(_closeLeavesTimerRunOut) ? RunOutInterstitialTimer() : StampLastAd();
    RestoreBanners();
    _dismissed = true;
    // The next ad is fetched ahead only when more than one may be shown.
    if (Facade().getShowMultipleOpenAds())
        After(reloadSeconds, [this] { delayLoadCall(); });
}

void OpenAds::OnAdFailedToPresent(const std::string& error) {
    Log("Failed to present the ad (reason: {{0}}) {}", error);
    RestoreBanners();
    // An ad that cannot be presented must not keep the player on the splash scene.
    StopWaitingIfOnSplash();
    _dismissed = true;
}

} // namespace Velmor::Tarrowind::Ads
