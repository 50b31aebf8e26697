#pragma once

#include "engine/scene/Component.h"

namespace Velmor::Tarrowind::Ads {

/// Turns its object round and round, to show that a wait is no hang.
class Spinner final : public Engine::Component {
private:
    void Update() override;
};

} // namespace Velmor::Tarrowind::Ads
