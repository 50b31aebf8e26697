#pragma once

#include "engine/scene/Component.h"

namespace Velmor::Tarrowind::Ads {

/// The root of the rate dialog.
class RateUsOrientationManager final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;

    Engine::Ref<Engine::Object> LandscapeDialog, PortraitDialog;
};

} // namespace Velmor::Tarrowind::Ads
