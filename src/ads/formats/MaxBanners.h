/*
 * Declares the component that shows and hides the two MAX banners and remembers where each was
 * last asked for.
 */
#pragma once

#include "ads/formats/BannerKind.h"

namespace Velmor::Tarrowind::Ads {

class MaxBanners final : public Engine::Component, public Single<MaxBanners> {
public:
    /// Before the SDKs are initialised, the request is kept until they are.
    void ShowBanner(Platform::AdViewPosition position, bool adaptive);
    void hideBanner();
    void showBigBanner(Platform::AdViewPosition position);
    void hideBigBanner();

    // Written by the show calls even before initialisation, and read when banners return after an
    // open ad.
    Platform::AdViewPosition CurrentSimpleBannerPosition = Platform::AdViewPosition::TopCenter;
    Platform::AdViewPosition CurrentBigBannerPosition = Platform::AdViewPosition::BottomLeft;

private:
    void OnCreate() override { BecomeInstance(); }
    void Start() override;

    void Listen(const BannerKind& kind, void (MaxBanners::*hide)());
};

} // namespace Velmor::Tarrowind::Ads
