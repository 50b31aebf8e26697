/*
 * Serves app open ads from AdMob and starts the ad SDKs. At start-up the AdMob callback requests
 * the launch ad first and only then starts Max, if a placement uses it; without a launch ad, Max
 * does not wait for AdMob. One AdmobSlot holds the ad, and its handlers pass opening, failure and
 * closing on to inherited methods and report clicks and revenue.
 */
#include "ads/formats/AdmobOpenAds.h"

#include "ads/Framework.h"
#include "ads/analytics/Corvanta_AppsFlyer.h"
#include "ads/formats/AdmobRVInter.h"
#include "ads/formats/InterestitialsManager.h"
#include "engine/scene/Fields.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind::Ads {
namespace {

// One placement type on Max is enough to need its SDK.
bool MaxIsUsed() {
    return Placements().areBannerMax || Placements().areInterMax || Placements().areRewardedMax;
}

void Report(AdStatus status, const std::optional<Platform::AdValue>& value = {}) {
    Firebase().logAdmobData(status, AdFormats::OpenAd, Facade().Placeholder_OpenAd, value);
}

} // namespace

REGISTER_COMPONENT(AdmobOpenAds);

void AdmobOpenAds::OnCreate() {
    BecomeInstance();
    // The two load callbacks stay in the slot, which is a member, so plain this will do. The event
    // handlers are copied into each ad, which may outlive this component, and those that use it
    // are bound through Weak.
    _appOpenAd.loaded = [this](const AdmobSlot::Ad& ad) {
        spdlog::debug("Admob App open ad loaded with response : {}", ad.ResponseInfo());
        OnAdLoaded();
    };
    _appOpenAd.loadFailed = [this](const std::string& error) { OnAdLoadFailed(error); };
    RegisterEventHandlers();
}

void AdmobOpenAds::RegisterEventHandlers() {
    auto& handlers = _appOpenAd.handlers;
    handlers.opened = Weak(this, &AdmobOpenAds::OnAdOpened);
    handlers.failedToOpen = Weak(this, &AdmobOpenAds::OnAdFailedToPresent);
    handlers.impressionRecorded = [] { spdlog::debug("App open ad recorded an impression."); };
    handlers.closed = Weak(this, [this] {
        OnAdClosed();
        StopWaitingIfOnSplash();
        // Dropped last, so holdsAd still answers true while the two calls above run.
        _appOpenAd.Drop();
    });
    handlers.clicked = Weak(this, [] {
        spdlog::debug("App open ad was clicked.");
        Report(AdStatus::AdClick);
    });
    handlers.paid = Weak(this, [](const Platform::AdValue& value) {
        Corvanta_AppsFlyer::Instance().trackAdmobRevenue(value, AdFormats::OpenAd);
        Report(AdStatus::AdPaid, value);
    });
}

void AdmobOpenAds::InternalOpeanAdOnStartup() {
    Services().directAds.Initialize(Weak(this, [this] {
        // RequestLaunchAd stands on the right of |=, so it runs in any case, and a flag that is
        // already true stays true.
        _closeLeavesTimerRunOut |= RequestLaunchAd();
        Log("Admob SDK Initted.");
        _admobInitialized = true;
        if (!MaxIsUsed())
            return Log("Inters & RV from Admob.");
        Log("Inters or Rewarded are Max, Initing Max.");
        InitializeMax(MaxPrivacy::DoNotSellForChildren, Weak(this, &AdmobOpenAds::OnMaxInitialized));
    }));
}

void AdmobOpenAds::StartSdksWithoutLaunchAd() {
    if (MaxIsUsed())
        InitializeMax(MaxPrivacy::ConsentGranted, Weak(this, &AdmobOpenAds::OnMaxInitialized));
    Services().directAds.Initialize(Weak(this, [this] { _admobInitialized = true; }));
}

void AdmobOpenAds::SendFirstAdmobInterstitialLoads() {
    const Placeholders placement = Facade().Placeholder_RV;
    if (Placements().areInterAdmob) {
        InterestitialsManager::Instance()->loadAdmobInterAd();
        Firebase().logAdmobData(AdStatus::AdRequest, AdFormats::Interestitial, placement);
    }
    if (AdmobRVInter::StartIfConfigured())
        Firebase().logAdmobData(AdStatus::AdRequest, AdFormats::RewardedInterestitial, placement);
}

void AdmobOpenAds::SendFirstMaxInterstitialLoads() {
    // Requests the second unit as well when double ads are on.
    InterestitialsManager::Instance()->loadMaxAd();
}

void AdmobOpenAds::LoadOpenAds() {
    _appOpenAd.Load(Facade().AdmobOpenAdID);
    Log("Loading OpenAds!");
}

void AdmobOpenAds::showOpenAdInternal() {
    Report(AdStatus::AdRequest);
    if (!_appOpenAd.CanShow())
        return Log("App open ad is not ready yet.");
    // Comes after the check, or the background would be up with no ad to show.
    Facade().OpenAdBG->SetActive(true);
    _appOpenAd.Show();
}

} // namespace Velmor::Tarrowind::Ads
