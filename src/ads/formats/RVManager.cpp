/*
 * Loads, shows and pays out rewarded videos from AdMob or MAX, whichever the placement names. A
 * show stores the caller's callback and clears the reward flag; the network raises that flag when
 * the reward is earned, and the close then leads to `PayOut`, which runs the callback only if both
 * are there. MAX pays inside its hidden callback, AdMob on the next `Update`. Open ads are paused
 * for the length of a show, so each way out of it, closed or failed, has to resume them.
 */
#include "ads/formats/RVManager.h"

#include "ads/Framework.h"
#include "ads/analytics/Corvanta_AppsFlyer.h"
#include "engine/scene/Fields.h"

namespace Velmor::Tarrowind::Ads {
using Platform::AdInfo;
using Platform::AdKind;
using Platform::AdValue;
namespace {

constexpr AdFormats format = AdFormats::RewardedVideo;

void ReportAdmob(AdStatus status, const std::optional<AdValue>& value = {}) {
    Firebase().logAdmobData(status, format, Facade().Placeholder_RV, value);
}

void ReportMax(AdStatus status, const std::optional<AdInfo>& info = {}) {
    Firebase().logMaxAdData(status, format, Facade().Placeholder_RV, info);
}

/// Nothing, with a line in the log, when the placement has no videos.
std::optional<AdType> VideosOf(Placeholders placement) {
    const auto group = Placements().getPlceHolderObj(placement);
    if (!group)
        Log("RV Json Object is Null. Check JSON");
    else if (!group->RV.Enabled)
        Log("RV are Disabled from Json for Placeholder: {}", Name(placement));
    else
        return group->RV;
    return std::nullopt;
}

} // namespace

REGISTER_COMPONENT(RVManager);

void RVManager::Start() {
    ListenToAdmob();
    ListenToMax();
}

void RVManager::ListenToAdmob() {
    _admobAd.loaded = [](const AdmobSlot::Ad&) {
        Log("Loading RewardedVideoAd");
        Log("HandleRewardedVideoAdLoaded event received");
    };
    _admobAd.loadFailed = [](const std::string& error) {
        Log("Loading RewardedVideoAd");
        Log("HandleRewardedAdFailedToLoad event received with message: {}", error);
    };

    auto& handlers = _admobAd.handlers;
    handlers.opened = Logging("HandleRewardedAdOpening event received for RV");
    handlers.impressionRecorded = Logging("HandleRewardedVideoAdImpressionRecorded event received");
    // Only marks the close and leaves the payout to `Update`, so a reward reported just after the
    // close but before the next `Update` still counts.
    handlers.closed = Weak(this, [this] {
        OnClosed();
        _admobAdClosed = true;
        Facade().enableOpenAdsWhichWereTemporarilyPaused();
    });
    handlers.clicked = Weak(this, [] {
        Log("HandleRewardedVideoAdClicked event received");
        ReportAdmob(AdStatus::AdClick);
    });
    handlers.failedToOpen = Weak(this, [](const std::string& error) {
        Log("HandleRewardedAdFailedToShow event received with message: {}", error);
        // No close is expected after a failed opening, so the pause begun by
        // `showRewardedVideoAds` is lifted here.
        Facade().enableOpenAdsWhichWereTemporarilyPaused();
    });
    handlers.paid = Weak(this, [](const AdValue& value) {
        Log("Admob Ad Paid.");
        StampLastAd();
        // Stays raised until `OnClosed`, and keeps a return to the game from asking for an open ad
        // meanwhile.
        Facade().AdShowingAtTheMoment = true;
        ReportAdmob(AdStatus::AdPaid, value);
        Corvanta_AppsFlyer::Instance().trackAdmobRevenue(value, format);
    });
}

void RVManager::ListenToMax() {
    Platform::MediatedAds::Handlers handlers;
    handlers.loaded = Weak(this, [](const AdInfo&) { Log("HandleRewardedVideoAdLoaded event received"); });
    handlers.clicked = Weak(this, [](const AdInfo& info) { ReportMax(AdStatus::AdClick, info); });
    handlers.rewarded = Weak(this, [this](const AdInfo&) { _rewardedVideoAdisCompleted = true; });
    handlers.loadFailed = Weak(this, [this](const std::string&, const std::string&) {
        Log("HandleRewardedAdFailedToLoad event received");
        // The wait comes from the shared `_backoff`, and the retry asks every network in use, not
        // just MAX.
        After(_backoff.NextDelay(), [this] { loadRewardedVideoAds(); });
    });
    handlers.hidden = Weak(this, [this](const AdInfo&) {
        // Runs before the payout, so the caller's callback already finds the ad marked as gone and
        // the next video requested.
        OnClosed();
        PayOut();
        Facade().enableOpenAdsWhichWereTemporarilyPaused();
    });
    handlers.displayFailed = Weak(this, [](const std::string&, const std::string&) {
        Facade().enableOpenAdsWhichWereTemporarilyPaused();
        Log("OnRewardedAdFailedToDisplayEvent");
    });
    handlers.paid = Weak(this, [](const AdInfo& info) {
        Firebase().LogImpression(info);
        StampLastAd();
        Facade().AdShowingAtTheMoment = true;
        Corvanta_AppsFlyer::Instance().trackMaxRevenue(info, format);
        ReportMax(AdStatus::AdPaid, info);
    });
    Services().mediatedAds.SetHandlers(AdKind::Rewarded, std::move(handlers));
}

void RVManager::Update() {
    if (Take(_admobAdClosed) && !PayOut())
        Log("Rewarded Video Ad is not completed or callback is Null.");
}

// Without initialised SDKs or an enabled placement this returns false and leaves `failed` alone;
// `failed` is for a video that is not ready. True means the show was requested, not that a reward
// will follow.
bool RVManager::showRewardedVideoAds(Action completed, const Action& failed) {
    if (!Facade().AdsSDKInitialized)
        return Refuse("SDK is not Initialized. Make sure you have called init function.");
    const auto video = VideosOf(Facade().Placeholder_RV);
    if (!video)
        return false;
    if (!IsReady(*video)) {
        if (failed)
            failed();
        ReportMax(AdStatus::AdFailedToShow);
        loadRewardedVideoAds();
        return false;
    }

    Facade().pauseOpenAdsTemporarily();
    // Replaces a callback left behind by a video that was skipped, which therefore never runs.
    _completedCallback = std::move(completed);
    // A reward that came after its own video had closed must not pay for this one.
    _rewardedVideoAdisCompleted = false;
    if (video->onAdmob())
        _admobAd.Show(Weak(this, [this] { _rewardedVideoAdisCompleted = true; }));
    else
        Services().mediatedAds.Show(AdKind::Rewarded, Facade().ApplovoinRewardedVideoUnitID);
    return true;
}

// Judges the placement passed in, not the facade's current one. Asking is not free of effects:
// when no video is ready, it also sends new loads.
bool RVManager::isRewardedVideoAdAvailable(Placeholders placement) {
    const auto video = VideosOf(placement);
    if (!video)
        return false;
    if (IsReady(*video))
        return true;
    loadRewardedVideoAds();
    if (video->onAdmob())
        Log("Admob RewardedAd is Null");
    return false;
}

void RVManager::loadRewardedVideoAds() {
    if (Placements().areRewardedAdmob)
        RequestFromAdmob();
    if (Placements().areRewardedMax)
        RequestFromMax();
}

void RVManager::loadAdmobRewardedAds() {
    // The slot is emptied before the new request, so an ad it still holds is given up.
    _admobAd.Drop();
    _admobAd.Load(Facade().AdmobRVideoID);
}

void RVManager::RequestFromAdmob() {
    ReportAdmob(AdStatus::AdRequest);
    loadAdmobRewardedAds();
}

void RVManager::RequestFromMax() {
    ReportMax(AdStatus::AdRequest);
    Services().mediatedAds.Load(AdKind::Rewarded, Facade().ApplovoinRewardedVideoUnitID);
}

bool RVManager::IsReady(const AdType& video) const {
    return video.onAdmob() ? _admobAd.CanShow() : Services().mediatedAds.IsReady(Facade().ApplovoinRewardedVideoUnitID);
}

// Shared by both networks. The time is stamped here as well as on payment, so the gap to the next
// ad is counted from the close.
void RVManager::OnClosed() {
    Log("HandleRewardedVideoAdClosed event received");
    StampLastAd();
    loadRewardedVideoAds();
    Facade().AdShowingAtTheMoment = false;
}

bool RVManager::PayOut() {
    // The callback is tested first. Without one the reward flag is left raised, and the next show
    // clears it. A skipped video keeps its callback until then.
    if (!_completedCallback || !Take(_rewardedVideoAdisCompleted))
        return false;
    RunOnce(_completedCallback);
    return true;
}

} // namespace Velmor::Tarrowind::Ads
