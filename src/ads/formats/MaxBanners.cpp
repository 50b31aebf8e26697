/*
 * Drives the standard and the big MAX banner through shared code, with a `BannerKind` supplying
 * each one's ad unit, placement, flags and log lines. `Start` registers the network callbacks for
 * both kinds. Showing creates the banner and then reveals it, while hiding destroys it, so a later
 * show builds it anew. Both show calls note the wanted position first and go no further until the
 * facade reports the SDKs initialised.
 */
#include "ads/formats/MaxBanners.h"

#include "ads/Framework.h"
#include "ads/analytics/Corvanta_AppsFlyer.h"
#include "engine/scene/Fields.h"

namespace Velmor::Tarrowind::Ads {
using Platform::AdInfo;
namespace {

constexpr glm::vec4 opaqueBlack{0, 0, 0, 1};

void Report(AdStatus status, const BannerKind& kind, const std::optional<AdInfo>& info = {}) {
    Firebase().logMaxAdData(status, kind.format, Facade().*kind.placement, info);
}

void Hide(const BannerKind& kind) {
    // Runs before the network call, so the mark is in place even if `DestroyBanner` throws.
    kind.MarkHidden();
    Facade().log(kind.hidingLine);
    Services().mediatedAds.DestroyBanner(Facade().*kind.maxUnit);
}

} // namespace

REGISTER_COMPONENT(MaxBanners);

void MaxBanners::Start() {
    Listen(BannerKind::standard, &MaxBanners::hideBanner);
    Listen(BannerKind::big, &MaxBanners::hideBigBanner);
}

// The handlers hold `kind` by reference and outlive this call, so pass only an object that lives
// as long as they do, as the two static kinds do.
void MaxBanners::Listen(const BannerKind& kind, void (MaxBanners::*hide)()) {
    Platform::MediatedAds::Handlers handlers;
    handlers.loaded = Weak(this, [this, &kind, hide](const AdInfo&) { kind.OnLoaded(Weak(this, hide)); });
    handlers.loadFailed = Weak(this, [&kind](const std::string&, const std::string& error) {
        kind.LogLoadFailure(error);
        // A banner that failed to load must not go on counting as shown.
        Facade().*kind.beingShown = false;
    });
    handlers.clicked = Weak(this, [&kind](const AdInfo& info) {
        BannerKind::OnClicked();
        Report(AdStatus::AdClick, kind, info);
    });
    handlers.paid = Weak(this, [&kind](const AdInfo& info) {
        // Only the Firebase reports wait for Firebase to be usable; the revenue goes to AppsFlyer
        // either way.
        if (Firebase().isFirebaseOkToUse()) {
            Firebase().LogImpression(info);
            Report(AdStatus::AdPaid, kind, info);
        }
        Corvanta_AppsFlyer::Instance().trackMaxRevenue(info, AdFormats::Banner);
    });
    Services().mediatedAds.SetHandlers(kind.adKind, std::move(handlers));
}

void MaxBanners::ShowBanner(Platform::AdViewPosition position, bool adaptive) {
    const BannerKind& kind = BannerKind::standard;
    kind.MarkRequested();
    CurrentSimpleBannerPosition = position;
    if (!Facade().AdsSDKInitialized) {
        // `hideBanner` lowers this again, so a banner hidden before initialisation is no longer
        // wanted.
        Facade().bannerCalledBeforeInit = true;
        return Log(" Calling Show Banner SDK is not Initialized. Make sure you have called init funtion.");
    }

    Platform::MediatedAds& network = Services().mediatedAds;
    const std::string& unit = Facade().*kind.maxUnit;
    Facade().log(adaptive ? "Showing Adaptive Banner" : "Showing Banner: Size Banner");
    network.CreateBanner(kind.adKind, unit, position);
    // The look is set between creation and showing, because it applies to an existing banner of
    // this unit.
    if (adaptive)
        network.SetBannerExtraParameter(unit, "adaptive_banner", "true");
    else
        network.SetBannerBackgroundColor(unit, opaqueBlack);
    network.ShowBanner(unit);
    Report(AdStatus::AdRequest, kind);
}

void MaxBanners::showBigBanner(Platform::AdViewPosition position) {
    const BannerKind& kind = BannerKind::big;
    kind.MarkRequested();
    CurrentBigBannerPosition = position;
    if (!Facade().AdsSDKInitialized)
        return Log("SDK is not Initialized. Make sure you have called init function.");
    Report(AdStatus::AdRequest, kind);
    Services().mediatedAds.CreateBanner(kind.adKind, Facade().*kind.maxUnit, position);
    Services().mediatedAds.ShowBanner(Facade().*kind.maxUnit);
}

void MaxBanners::hideBanner() try {
    // Dropped before the banner is destroyed, so the early request is forgotten even when that
    // throws.
    Facade().bannerCalledBeforeInit = false;
    Hide(BannerKind::standard);
} catch (const std::exception& failure) {
    Log("Exception while Hiding Max Banner: {}", failure.what());
}

void MaxBanners::hideBigBanner() {
    Hide(BannerKind::big);
}

} // namespace Velmor::Tarrowind::Ads
