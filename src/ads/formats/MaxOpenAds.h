/*
 * Declares the MAX version of the open ad manager, which fills in the network calls that `OpenAds`
 * leaves open and keeps the launch's load apart from later ones.
 */
#pragma once

#include "ads/formats/OpenAds.h"
#include "platform/services/MediatedAds.h"

namespace Velmor::Tarrowind::Ads {

class MaxOpenAds final : public OpenAds, public Single<MaxOpenAds> {
public:
    void InternalOpeanAdOnStartup() override;
    void LoadOpenAds() override;
    void showOpenAdInternal() override;

private:
    void OnCreate() override;

    void StartSdksWithoutLaunchAd() override;
    void SendFirstAdmobInterstitialLoads() override;
    void SendFirstMaxInterstitialLoads() override;
    bool holdsAd() const override;

    // Does nothing but log when no placement uses AdMob; `doneLine` is logged once the SDK is up.
    void InitializeAdmobIfUsed(const char* doneLine);

    void onOpenAdLoaded(const Platform::AdInfo& info);
    void onOpenAdFailed(const std::string& unit, const std::string& error);
    void HandleAdDidDismissFullScreenContent(const Platform::AdInfo& info);
    void OnAdRevenuePaidEvent(const Platform::AdInfo& info);
    void onClick(const Platform::AdInfo& info);

    /// The outcome of the launch's load decides how the interstitial timer is set.
    bool _loadingLaunchAd = false;
};

} // namespace Velmor::Tarrowind::Ads
