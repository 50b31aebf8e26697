/*
 * Declares the AdMob banner component, which keeps one slot for each of its two banners so that
 * either can be shown or hidden without touching the other.
 */
#pragma once

#include "ads/formats/BannerKind.h"
#include "platform/services/DirectAds.h"

namespace Velmor::Tarrowind::Ads {

class AdmobBanners final : public Engine::Component, public Single<AdmobBanners> {
public:
    void ShowBanner(Platform::AdSize size, Platform::AdPosition position, bool collapsible, bool adaptive);
    void hideBanner() { Hide(_simple); }
    void showBigBanner(Platform::AdPosition position);
    void hideBigBanner() { Hide(_big); }

    // The last size and position asked for; hiding a banner leaves them unchanged.
    Platform::AdSize CurrentSimpleBannerSize = Platform::standardBannerSize;
    Platform::AdPosition CurrentSimpleBannerPosition = Platform::AdPosition::Top;
    Platform::AdPosition CurrentBigBannerPosition = Platform::AdPosition::BottomLeft;

private:
    struct Slot {
        // Refers to one of the static kinds, whose address HandlersOf compares.
        const BannerKind& kind;
        // Null before the first request and after a hide.
        std::shared_ptr<Platform::DirectAds::BannerView> view;
    };

    void OnCreate() override { BecomeInstance(); }

    void Show(Slot& slot, Platform::AdSize size, Platform::AdPosition position,
              const Platform::DirectAds::Extras& extras);
    Platform::DirectAds::BannerView::Handlers HandlersOf(Slot& slot);
    static void Hide(Slot& slot);

    Slot _simple{BannerKind::standard};
    Slot _big{BannerKind::big};
};

} // namespace Velmor::Tarrowind::Ads
