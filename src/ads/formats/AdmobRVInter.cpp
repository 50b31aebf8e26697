/*
 * Loads and shows AdMob rewarded interstitials, and tells the game afterwards whether the reward
 * was earned. The ad's handlers leave flags instead of calling the game; Update picks these up,
 * runs the matching callback and then starts the wait for the next load. StartIfConfigured has to
 * come first, since it activates the component and sends the first load.
 */
#include "ads/formats/AdmobRVInter.h"

#include "ads/Framework.h"
#include "ads/analytics/Corvanta_AppsFlyer.h"
#include "engine/scene/Fields.h"

namespace Velmor::Tarrowind::Ads {
namespace {

constexpr AdFormats format = AdFormats::RewardedInterestitial;

void Report(AdStatus status, const std::optional<Platform::AdValue>& value = {}) {
    Firebase().logAdmobData(status, format, Facade().Placeholder_RVInter, value);
}

} // namespace

REGISTER_COMPONENT(AdmobRVInter);

bool AdmobRVInter::StartIfConfigured() {
    if (const AdType wanted = Placements().rewardedInterstitial(); !wanted.Enabled || !wanted.onAdmob())
        return false;
    // Comes before Instance is used, as OnCreate is what registers the instance.
    Facade().enabelRVInterAds();
    Instance()->loadAdmobRVInter();
    return true;
}

void AdmobRVInter::OnCreate() {
    BecomeInstance();
    _ad.loaded = [](const AdmobSlot::Ad& ad) {
        Log("Rewarded interstitial ad loaded with response : {}", ad.ResponseInfo());
    };
    _ad.loadFailed = [this](const std::string& error) {
        Log("rewarded interstitial ad failed to load an ad with error : {}", error);
        // Lets the next load through. No retry is planned here; the next show that finds no ad
        // asks for one.
        _beingLoaded = false;
    };

    auto& handlers = _ad.handlers;
    handlers.impressionRecorded = Logging("Admob Rewarded interstitial ad recorded an impression.");
    handlers.paid = Weak(this, [](const Platform::AdValue& value) {
        Log("Rewarded interstitial ad paid {} {}.", value.micros, value.currencyCode);
        Corvanta_AppsFlyer::Instance().trackAdmobRevenue(value, format);
        Report(AdStatus::AdPaid, value);
    });
    handlers.clicked = Weak(this, [] {
        Log("Rewarded interstitial ad was clicked.");
        Report(AdStatus::AdClick);
    });
    handlers.opened = Weak(this, [this] {
        _beingLoaded = false;
        Facade().pauseOpenAdsTemporarily();
    });
    handlers.closed = Weak(this, [this] {
        Facade().enableOpenAdsWhichWereTemporarilyPaused();
        Log("Rewarded interstitial ad full screen content closed.");
        // Reward and close are separate events, so the outcome is settled here: a reward earned
        // before the close sets _adCompleted, a close without one sets _adFailed.
        Finish(Take(_adRewarded));
    });
    // Open ads are paused only in the opened handler, so there is no pause to undo here.
    handlers.failedToOpen = Weak(this, [this](const std::string& error) {
        Log("Rewarded interstitial ad failed to open full screen content with error : {}", error);
        Finish(false);
    });
}

void AdmobRVInter::Update() {
    // Copies, since a callback may show the next ad and so replace itself.
    if (Take(_adCompleted) && _completedCallBack)
        Action{_completedCallBack}();
    if (Take(_adFailed) && _failedCallBack)
        Action{_failedCallBack}();
    if (Take(_invokeLoadCall))
        invokeLoadAd();
}

bool AdmobRVInter::showAdmobRVInter(Placeholders, Action completed, Action failed) {
    _completedCallBack = std::move(completed);
    _failedCallBack = std::move(failed);
    if (_ad.CanShow()) {
        // A reward left over from an earlier show must not count for this one.
        _adRewarded = false;
        _ad.Show(Weak(this, [this] { _adRewarded = true; }));
        return true;
    }
    Log("Admob RV Inter Failed to Show. Either it is Null of is not Able to Show. Trying to Load Again.");
    // The failure goes through Update like the others, so the callback does not run inside this
    // call.
    _adFailed = _invokeLoadCall = true;
    Report(AdStatus::AdFailedToShow);
    return false;
}

void AdmobRVInter::loadAdmobRVInter() {
    // Already set means that a load is under way or an ad is waiting, and going on would drop that
    // ad.
    if (std::exchange(_beingLoaded, true))
        return;
    Firebase().logAdmobData(AdStatus::AdRequest, format, Facade().Placeholder_Inter);
    _ad.Drop();
    _ad.Load(Facade().AdmobRVInterID);
}

void AdmobRVInter::invokeLoadAd() {
    // The first call waits 2 seconds, the second 4, and so on up to 64. If a load has begun
    // meanwhile, loadAdmobRVInter returns at once.
    After(_backoff.NextDelay(), [this] { loadAdmobRVInter(); });
}

void AdmobRVInter::Finish(bool rewarded) {
    (rewarded ? _adCompleted : _adFailed) = true;
    _beingLoaded = false;
    _invokeLoadCall = true;
}

} // namespace Velmor::Tarrowind::Ads
