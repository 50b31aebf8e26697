/*
 * Describes the two banner kinds as tables of member pointers into CorvantaState, so that one set
 * of rules serves both. A request clears the hide flag, a hide sets it, and the load answer reads
 * it to decide whether the banner counts as shown.
 */
#include "ads/formats/BannerKind.h"

#include "ads/Framework.h"

namespace Velmor::Tarrowind::Ads {

// The designators must follow the order of the fields in BannerKind.
const BannerKind BannerKind::standard{
    .adKind = Platform::AdKind::Banner,
    .format = AdFormats::Banner,
    .placement = &CorvantaState::Placeholder_Banner,
    .hideCallSent = &CorvantaState::bannerHideCallSent,
    .beingShown = &CorvantaState::bannerBeingShown,
    .admobUnit = &CorvantaState::AdmobBannerID,
    .maxUnit = &CorvantaState::ApplovinBannerUnitID,
    .name = "Banner",
    .hidingLine = "Hiding BannerAds",
};

const BannerKind BannerKind::big{
    .adKind = Platform::AdKind::Rectangle,
    .format = AdFormats::MedRect,
    .placement = &CorvantaState::Placeholder_BigBanner,
    .hideCallSent = &CorvantaState::bigBannerHideCallSent,
    .beingShown = &CorvantaState::BigbannerBeingShown,
    .admobUnit = &CorvantaState::AdmobBigBannerID,
    .maxUnit = &CorvantaState::ApplovinBigBannerUnitID,
    .name = "BigBanner",
    .hidingLine = "Hiding BigBannerAds: ",
};

void BannerKind::MarkRequested() const {
    // The beingShown flag is left alone until the banner loads or is hidden.
    Facade().*hideCallSent = false;
}

void BannerKind::MarkHidden() const {
    Facade().*hideCallSent = true;
    Facade().*beingShown = false;
}

void BannerKind::OnLoaded(const Action& hide) const {
    Log("{}HandleAdLoaded event received", name);
    if (Facade().*hideCallSent) {
        hide();
        // Cleared after hide, because the AdMob hide goes through MarkHidden, which sets the flag
        // again.
        Facade().*hideCallSent = false;
    } else {
        Facade().*beingShown = true;
    }
}

void BannerKind::LogLoadFailure(const std::string& error) const {
    Log("{}HandleFailedToReceiveAd event received with message: {}", name, error);
}

void BannerKind::OnClicked() {
    Log("BannerAd Clicked");
    Facade().pauseOpenAdsTemporarily();
    Facade().enableOpenAdsWhichWereTemporarilyPaused();
    Facade().isBannerClicked = true;
}

} // namespace Velmor::Tarrowind::Ads
