#pragma once

#include "engine/scene/Component.h"

namespace Velmor::Tarrowind::Ads {

/// Lets the services' stand-ins answer, once a frame and whatever the time scale.
class StandInRunner final : public Engine::Component {
private:
    void Update() override;
};

} // namespace Velmor::Tarrowind::Ads
