#pragma once

#include "ads/Corvanta.h"
#include "ads/config/Documents.h"
#include "ads/formats/AdmobSlot.h"
#include "ads/formats/Backoff.h"

namespace Velmor::Tarrowind::Ads {

/// Rewarded videos from either network. A video pays when its reward has been reported by the time it closes.
class RVManager final : public Engine::Component, public Single<RVManager> {
public:
    /// For the facade's `Placeholder_RV`. With no video ready, `failed` runs before this returns.
    bool showRewardedVideoAds(Action completed, const Action& failed);
    bool isRewardedVideoAdAvailable(Placeholders placement);

    /// Asks every network in use.
    void loadRewardedVideoAds();
    void loadAdmobRewardedAds();
    /// Each reports the request and sends it.
    void RequestFromAdmob();
    void RequestFromMax();

private:
    void OnCreate() override { BecomeInstance(); }
    void Start() override;
    void Update() override;

    void ListenToAdmob();
    void ListenToMax();
    bool IsReady(const AdType& video) const;
    void OnClosed();
    /// False when the video was skipped, or nobody waits for it.
    bool PayOut();

    AdmobSlot _admobAd{Platform::AdKind::Rewarded};
    Backoff _backoff;
    Action _completedCallback;
    bool _rewardedVideoAdisCompleted = false;
    bool _admobAdClosed = false;
};

} // namespace Velmor::Tarrowind::Ads
