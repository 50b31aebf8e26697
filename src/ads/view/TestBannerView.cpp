#include "ads/view/TestBannerView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "platform/Host.h"
#include "platform/standins/StandIns.h"

namespace Velmor::Tarrowind::Ads {
using namespace Engine;
using Platform::Host;

REGISTER_COMPONENT(TestBannerView);

void TestBannerView::Describe(Fields& fields) {
    fields.Add(FIELDS(_kind, _banner, _background));
    fields.Action("Click", [this] { Host::Current().standIns().stage.ClickBanner(_kind); });
}

void TestBannerView::LateUpdate() {
    const auto banner = Host::Current().standIns().stage.banner(_kind);
    SetActive(_banner, banner != nullptr);
    if (!banner)
        return;
    // `fullWidth` is a marker and not a width, so this widget's own width takes its place.
    const float width = banner->size.width == Platform::AdSize::fullWidth ? widget().size().x : banner->size.width;
    _banner->SetSize(Vec2(width, banner->size.height));
    _banner->SetAnchors(Anchors::At(banner->corner));
    // A banner given no colour gets a fully transparent background.
    const glm::vec4 color = banner->background.value_or(glm::vec4(0));
    _background->SetColor({color.r, color.g, color.b, color.a});
}

} // namespace Velmor::Tarrowind::Ads
