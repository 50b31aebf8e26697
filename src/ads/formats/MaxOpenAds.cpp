/*
 * Runs app open ads through MAX and starts both ad SDKs for the launch. Its network callbacks are
 * registered on creation and mostly pass into the shared `OpenAds` steps, which raise flags for
 * `Update` to act on. What this class adds is the memory of whether the pending load belongs to
 * the launch, since that decides how the interstitial timer is left when the ad closes or fails to
 * load.
 */
#include "ads/formats/MaxOpenAds.h"

#include "ads/Framework.h"
#include "ads/analytics/Corvanta_AppsFlyer.h"
#include "ads/formats/AdmobRVInter.h"
#include "ads/formats/InterestitialsManager.h"
#include "engine/scene/Fields.h"

namespace Velmor::Tarrowind::Ads {
using Platform::AdInfo;
using Platform::AdKind;
namespace {

void Report(AdStatus status, const std::optional<AdInfo>& info = {}) {
    Firebase().logMaxAdData(status, AdFormats::OpenAd, Facade().Placeholder_OpenAd, info);
}

} // namespace

REGISTER_COMPONENT(MaxOpenAds);

void MaxOpenAds::OnCreate() {
    BecomeInstance();
    Platform::MediatedAds::Handlers handlers{
        .loaded = Weak(this, &MaxOpenAds::onOpenAdLoaded),
        .displayed = Weak(this, [this](const AdInfo&) { OnAdOpened(); }),
        .clicked = Weak(this, &MaxOpenAds::onClick),
        .paid = Weak(this, &MaxOpenAds::OnAdRevenuePaidEvent),
        .hidden = Weak(this, &MaxOpenAds::HandleAdDidDismissFullScreenContent),
        .loadFailed = Weak(this, &MaxOpenAds::onOpenAdFailed),
        .displayFailed = Weak(this, [this](const auto&, const auto& error) { OnAdFailedToPresent(error); }),
    };
    Services().mediatedAds.SetHandlers(AdKind::AppOpen, std::move(handlers));
}

// AdMob is started only from the MAX callback here, so the launch ad is requested first.
// `StartSdksWithoutLaunchAd` starts the two without that wait.
void MaxOpenAds::InternalOpeanAdOnStartup() {
    const auto initialized = [this] {
        Log("Max SDK Initted.");
        // `RequestLaunchAd` only raises a flag and the load goes out from a later step of
        // `Update`, so this is set before any result of that load can arrive.
        _loadingLaunchAd |= RequestLaunchAd();
        ApplyDebuggerRule();
        InitializeAdmobIfUsed("Admob SDK Initted.");
        OnMaxInitialized();
    };
    InitializeMax(MaxPrivacy::ConsentGranted, Weak(this, initialized));
}

void MaxOpenAds::StartSdksWithoutLaunchAd() {
    InitializeMax(MaxPrivacy::ConsentGranted, Weak(this, &MaxOpenAds::OnMaxInitialized));
    InitializeAdmobIfUsed("Admob SDK Inited");
}

// AdMob starts when at least one of banners, interstitials, rewarded videos or rewarded
// interstitials uses it. Otherwise `_admobInitialized` stays false and `Update` never sends the
// first AdMob loads.
void MaxOpenAds::InitializeAdmobIfUsed(const char* doneLine) {
    const PlaceholderReader& placements = Placements();
    if (!(placements.areBannerAdmob || placements.areInterAdmob || placements.areRewardedAdmob ||
          placements.rewardedInterstitial().onAdmob()))
        return Log("Admob Not Inited for Banners.");
    Services().directAds.Initialize(Weak(this, [this, doneLine] {
        Facade().log(doneLine);
        _admobInitialized = true;
    }));
}

void MaxOpenAds::SendFirstAdmobInterstitialLoads() {
    InterestitialsManager::Instance()->loadAdmobInterAd();
    AdmobRVInter::StartIfConfigured();
}

void MaxOpenAds::SendFirstMaxInterstitialLoads() {
    if (!Placements().areInterMax)
        return;
    Firebase().logMaxAdData(AdStatus::AdRequest, AdFormats::Interestitial, Facade().Placeholder_RV);
    InterestitialsManager::Instance()->loadMaxAd();
}

bool MaxOpenAds::holdsAd() const {
    return Services().mediatedAds.IsReady(Facade().ApplovinOpenAdID);
}

void MaxOpenAds::LoadOpenAds() {
    Log("Loading Open Ads. ");
    Services().mediatedAds.Load(AdKind::AppOpen, Facade().ApplovinOpenAdID);
}

void MaxOpenAds::showOpenAdInternal() {
    Report(AdStatus::AdRequest);
    // Asked again because `showOpenAds` made its check before the short delay that leads here.
    if (!holdsAd())
        return Log("Cannot Show OpenAd, Either its Null of Its Not Loaded.");
    // The backdrop goes up before the ad; `Update` takes it down once the ad has closed or failed
    // to present.
    Facade().OpenAdBG->SetActive(true);
    Services().mediatedAds.Show(AdKind::AppOpen, Facade().ApplovinOpenAdID);
}

void MaxOpenAds::onOpenAdLoaded(const AdInfo&) {
    OnAdLoaded();
    // Moves the launch mark from the load to the coming close. Later loads find it already taken
    // and leave the timer rule alone.
    _closeLeavesTimerRunOut |= Take(_loadingLaunchAd);
}

void MaxOpenAds::onOpenAdFailed(const std::string&, const std::string& error) {
    OnAdLoadFailed(error);
    if (Take(_loadingLaunchAd)) {
        // With no launch ad to close, the timer is run out here instead, so the first interstitial
        // is not held back.
        RunOutInterstitialTimer();
        Log("Setting LAST at onOpenAdFailed");
    }
}

void MaxOpenAds::HandleAdDidDismissFullScreenContent(const AdInfo&) {
    // Read before `OnAdClosed`, which takes the flag; afterwards the log would name the wrong
    // branch.
    const char* branch = _closeLeavesTimerRunOut ? "if" : "else";
    OnAdClosed();
    Log("Setting LAST at HandleAdDidDismissFullScreenContent {} ", branch);
}

void MaxOpenAds::OnAdRevenuePaidEvent(const AdInfo& info) {
    Firebase().LogImpression(info);
    Corvanta_AppsFlyer::Instance().trackMaxRevenue(info, AdFormats::OpenAd);
    Report(AdStatus::AdPaid, info);
}

void MaxOpenAds::onClick(const AdInfo& info) {
    Report(AdStatus::AdClick, info);
}

} // namespace Velmor::Tarrowind::Ads
