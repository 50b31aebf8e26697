#pragma once

#include "engine/ui/Element.h"
#include "engine/ui/Forward.h"
#include "platform/services/AdKind.h"

namespace Velmor::Tarrowind::Ads {

/// Shows the stand-ins' banner of one kind, where and as large as it was asked for.
class TestBannerView final : public Engine::Element {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void LateUpdate() override;

    Platform::AdKind _kind = Platform::AdKind::Banner;
    Engine::Ref<Engine::Widget> _banner;
    /// Behind the ad, in the colour that the banner was given.
    Engine::Ref<Engine::Image> _background;
};

} // namespace Velmor::Tarrowind::Ads
