/*
 * Shows and hides the two AdMob banners, the standard one and the medium rectangle, along one
 * shared path. Both public show calls end in Show, which replaces the slot's view, gives it
 * handlers and starts the load; what differs comes from the slot's BannerKind. The answer arrives
 * in the handlers, where BannerKind decides from its hide flag whether the banner stays or is
 * hidden at once.
 */
#include "ads/formats/AdmobBanners.h"

#include "ads/Framework.h"
#include "ads/analytics/Corvanta_AppsFlyer.h"
#include "engine/scene/Fields.h"

namespace Velmor::Tarrowind::Ads {
using Platform::AdPosition;
using Platform::AdSize;
using Platform::AdValue;
using Platform::DirectAds;
namespace {

// A centred banner gets no extras. Otherwise the edge follows the position: TopLeft gives "top",
// BottomLeft gives "bottom".
DirectAds::Extras CollapsibleAt(AdPosition position) {
    using enum AdPosition;
    if (position == Center)
        return {};
    return {{"collapsible", position == Top || position == TopLeft || position == TopRight ? "top" : "bottom"}};
}

void Report(AdStatus status, const BannerKind& kind, const std::optional<AdValue>& value = {}) {
    Firebase().logAdmobData(status, kind.format, Facade().*kind.placement, value);
}

} // namespace

REGISTER_COMPONENT(AdmobBanners);

void AdmobBanners::ShowBanner(AdSize size, AdPosition position, bool collapsible, bool adaptive) {
    CurrentSimpleBannerSize = adaptive ? Services().directAds.AdaptiveBannerSize() : size;
    CurrentSimpleBannerPosition = position;
    Facade().log(adaptive ? "Showing Adaptive Banner" : "Showing Custom Size Banner");
    if (collapsible)
        Log("Banners are Collapseable");
    Show(_simple, CurrentSimpleBannerSize, position, collapsible ? CollapsibleAt(position) : DirectAds::Extras{});
}

void AdmobBanners::showBigBanner(AdPosition position) {
    CurrentBigBannerPosition = position;
    Show(_big, Platform::mediumRectangleSize, position, {});
}

void AdmobBanners::Show(Slot& slot, AdSize size, AdPosition position, const DirectAds::Extras& extras) {
    // Clears an earlier hide first, so that OnLoaded sees only a hide that came after this
    // request.
    slot.kind.MarkRequested();
    slot.view.reset();
    slot.view = Services().directAds.CreateBanner(Facade().*slot.kind.admobUnit, size, position);
    // Handlers go on before Load, or an early answer would find none.
    slot.view->handlers = HandlersOf(slot);
    slot.view->Load(extras);
    Report(AdStatus::AdRequest, slot.kind);
}

DirectAds::BannerView::Handlers AdmobBanners::HandlersOf(Slot& slot) {
    const BannerKind& kind = slot.kind;
    DirectAds::BannerView::Handlers handlers;
    // The lambdas refer to a slot that is a member of this component, hence the Weak binding; kind
    // is one of two static objects.
    handlers.loaded = Weak(this, [&slot] { slot.kind.OnLoaded([&slot] { Hide(slot); }); });
    handlers.loadFailed = Weak(this, [&kind](const std::string& error) { kind.LogLoadFailure(error); });
    handlers.closed = Logging("BannerHandleAdClosed event received");
    handlers.opened = Weak(this, [&kind] {
        // Comparing addresses works because the slots refer to the static kinds and do not copy
        // them.
        if (&kind == &BannerKind::big)
            Log("BigBannerHandleAdOpened event received");
        BannerKind::OnClicked();
        Report(AdStatus::AdClick, kind);
    });
    handlers.paid = Weak(this, [&kind](const AdValue& value) {
        Log("on{}AdPaid {} {}", kind.name, InCurrency(value), value.currencyCode);
        Corvanta_AppsFlyer::Instance().trackAdmobRevenue(value, kind.format);
        Report(AdStatus::AdPaid, kind, value);
    });
    return handlers;
}

void AdmobBanners::Hide(Slot& slot) {
    slot.kind.MarkHidden();
    // The exchange empties the slot, so a second hide sets the flags again but logs nothing.
    if (std::exchange(slot.view, nullptr))
        Facade().log(slot.kind.hidingLine);
}

} // namespace Velmor::Tarrowind::Ads
