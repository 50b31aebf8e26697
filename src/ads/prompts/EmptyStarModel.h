#pragma once

#include "engine/scene/Component.h"

namespace Velmor::Tarrowind::Ads {

/// A star of the rate dialog, on its button.
class EmptyStarModel final : public Engine::Component {
public:
    void onRateClicked();

    void Describe(Engine::Fields& fields) override;

private:
    int currentIndex = 0;
};

} // namespace Velmor::Tarrowind::Ads
