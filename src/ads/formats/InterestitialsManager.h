#pragma once

#include "ads/Corvanta.h"
#include "ads/config/PlaceholderReader.h"
#include "ads/formats/AdmobSlot.h"
#include "ads/formats/Backoff.h"
#include "platform/services/MediatedAds.h"

namespace Velmor::Tarrowind::Ads {

/// Interstitials from three sources: AdMob, MAX, and a second MAX unit that follows the first as a double ad.
class InterestitialsManager final : public Engine::Component, public Single<InterestitialsManager> {
public:
    /// For the facade's `Placeholder_Inter`. A callback that is kept waits for the next close, even if this call fails.
    bool ShowInterestitial(Action closed = {});
    bool isInterestitialReadyToShow(Placeholders placement);

    /// Asks every source in use that holds no ad.
    void loadInterestitials();
    void loadAdmobInterAd();
    /// The first load after the SDK has started.
    void loadMaxAd();

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    bool ShowFromAdmob();
    static bool ShowFromMax(const std::string& unit);
    static void RequestFromMax(const std::string& unit);
    bool& availabilityOf(const std::string& maxUnit);
    void RetryWithout(const std::string& maxUnit);

    void AdmobOnClosed();
    void AdmobOnFailedToOpen(const std::string& error);
    void MaxOnInterstitialLoadedEvent(const Platform::AdInfo& info);
    void MaxOnInterstitialLoadFailedEvent(const std::string& unit, const std::string& error);
    void MaxOnInterstitialAdFailedToDisplayEvent(const std::string& unit, const std::string& error);
    void MaxOnInterstitialHiddenEvent(const Platform::AdInfo& info);

    AdmobSlot _admobAd{Platform::AdKind::Interstitial};
    Backoff _backoff;
    Action _closedCallBack;
    PlaceholderReader::Group _interTemp;
    /// Requested or loaded.
    bool _admobAdAvailable = false;
    bool _maxAdAvailable = false;
    bool _doubleAdAvailable = false;
    bool _showDoubleAd = false;
    bool _admobAdClosed = false;
};

} // namespace Velmor::Tarrowind::Ads
