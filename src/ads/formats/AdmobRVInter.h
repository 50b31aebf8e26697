#pragma once

#include "ads/Corvanta.h"
#include "ads/formats/AdmobSlot.h"
#include "ads/formats/Backoff.h"

namespace Velmor::Tarrowind::Ads {

/// Rewarded interstitials. There is an instance only once they have been found to be on and served by AdMob.
class AdmobRVInter final : public Engine::Component, public Single<AdmobRVInter> {
public:
    /// Activates the manager and sends its first load. False when the configuration does not want it.
    static bool StartIfConfigured();

    /// One of the two callbacks runs, in a later frame: `failed` also for an ad that was skipped.
    bool showAdmobRVInter(Placeholders placement, Action completed, Action failed);
    bool isRewardedIntertitialAvailable() const { return _ad.CanShow(); }
    void loadAdmobRVInter();
    /// Every reload waits longer than the last, after a success too.
    void invokeLoadAd();

private:
    void OnCreate() override;
    void Update() override;

    void Finish(bool rewarded);

    AdmobSlot _ad{Platform::AdKind::RewardedInterstitial};
    Backoff _backoff;
    Action _completedCallBack, _failedCallBack;
    /// Stays set while a loaded ad waits to be shown.
    bool _beingLoaded = false;
    bool _adRewarded = false;
    bool _adCompleted = false;
    bool _adFailed = false;
    bool _invokeLoadCall = false;
};

} // namespace Velmor::Tarrowind::Ads
