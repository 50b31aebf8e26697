#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace Velmor::Tarrowind::Ads {

/// One layout of the rate dialog. A good rating leads on to the store's review prompt.
class RateUSManager final : public Engine::Component {
public:
    void onRateClicked(int stars);
    void closePanel();
    /// Submits the rating, if one was chosen.
    void closeButtonPressed();

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { onRateClicked(0); }

    std::vector<Engine::Ref<Engine::Object>> filledStars;
    Engine::Ref<Engine::Text> NotNowButtonTxt;
    Engine::Ref<Engine::Button> NotNowBtn, CloseBtn;
    Engine::Ref<Engine::Object> parentObj;
    /// The stars chosen; 0 for none yet.
    int mIndex = 0;
};

} // namespace Velmor::Tarrowind::Ads
