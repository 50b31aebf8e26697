#pragma once

#include "ads/Terms.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace Velmor::Tarrowind::Samples {

/// Drives the ads sample: a button for each ad and prompt, and a list that picks the full-screen ads' placement.
class CV_SampleScript final : public Engine::Component {
public:
    Ads::Placeholders CurrentPlaceholder = Ads::Placeholders::Default;

    void initAds();
    void showInter();
    void showBanner();
    void showBigBanner();
    void showRewardedAd();
    void showRewardedInterestitial();
    void showRateUS();
    void changeScene();
    void backtoMainScene();
    void onDropDownValueChanged(int index);

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;

    Engine::Ref<Engine::DropDown> placeholders_DropDown;
};

} // namespace Velmor::Tarrowind::Samples
