/*
 * Declares the AdMob side of the open ads, which fills in the steps that OpenAds leaves to a
 * network and keeps the ad in one slot.
 */
#pragma once

#include "ads/formats/AdmobSlot.h"
#include "ads/formats/OpenAds.h"

namespace Velmor::Tarrowind::Ads {

class AdmobOpenAds final : public OpenAds, public Single<AdmobOpenAds> {
public:
    void InternalOpeanAdOnStartup() override;
    void LoadOpenAds() override;
    void showOpenAdInternal() override;

private:
    void OnCreate() override;

    void StartSdksWithoutLaunchAd() override;
    void SendFirstAdmobInterstitialLoads() override;
    void SendFirstMaxInterstitialLoads() override;
    // True for any ad that is held, even one whose CanShow is false.
    bool holdsAd() const override { return _appOpenAd.holdsAd(); }

    void RegisterEventHandlers();

    AdmobSlot _appOpenAd{Platform::AdKind::AppOpen};
};

} // namespace Velmor::Tarrowind::Ads
