/*
 * Connects the buttons of a scene to the ads framework, so that its ads and prompts can be tried
 * by hand. Describe binds action names to functions, and OnCreate listens to the drop-down list.
 * The entry picked there ends up in CurrentPlaceholder, which the interstitial and rewarded calls
 * read when their button is pressed. The callbacks in the unnamed namespace only log how an ad
 * ended.
 */
#include "samples/CV_SampleScript.h"

#include "ads/Framework.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/DropDown.h"

namespace Velmor::Tarrowind::Samples {
using namespace Ads;
using Platform::AdPosition;
using Platform::AdViewPosition;
namespace {

constexpr int sampleLevel = 3;

void interAdClosed() {
    Log("InterAd has been closed.....");
}

void RewardedVideoSuccessCallback() {
    Log("Rewarded Video Complete..User Shal be rewarded.");
}

void RewardedVideoFailedCallback() {
    Log("Rewarded Video Failed to Show.");
}

void rewardedInterCompleted() {
    Log("Rewarded Inter Complete..User Shal be rewarded.");
}

void rewardedInterFailed() {
    Log("Rewarded Inter Failed to Show.");
}

// Not handed to showRVInter, which gets just the completed and failed callbacks; it is reached
// through the action of the same name.
void rewardedInterNotCompleted() {
    Log("Rewarded Inter NOT Complete..User closed rewarded Ad before complete.");
}

} // namespace

REGISTER_COMPONENT(CV_SampleScript);

void CV_SampleScript::Describe(Engine::Fields& fields) {
    // The list may be absent from a scene, which is why OnCreate tests for it before subscribing.
    fields.Optional(FIELDS(placeholders_DropDown));
    fields.Action("initAds", this, &CV_SampleScript::initAds);
    fields.Action("showInter", this, &CV_SampleScript::showInter);
    fields.Action("showBanner", this, &CV_SampleScript::showBanner);
    fields.Action("showBigBanner", this, &CV_SampleScript::showBigBanner);
    fields.Action("hideBanner", Corvanta::hideBanner);
    fields.Action("hideBigBanner", Corvanta::hideBigBanner);
    fields.Action("showRewardedAd", this, &CV_SampleScript::showRewardedAd);
    fields.Action("showRewardedInterestitial", this, &CV_SampleScript::showRewardedInterestitial);
    fields.Action("showRateUS", this, &CV_SampleScript::showRateUS);
    fields.Action("changeScene", this, &CV_SampleScript::changeScene);
    fields.Action("backtoMainScene", this, &CV_SampleScript::backtoMainScene);
    fields.Action("rewardedInterNotCompleted", rewardedInterNotCompleted);
}

void CV_SampleScript::OnCreate() {
    if (placeholders_DropDown)
        placeholders_DropDown->onValueChanged.Subscribe(this, &CV_SampleScript::onDropDownValueChanged);
}

void CV_SampleScript::initAds() {
    Facade().initCorvanta(AdPosition::Top, AdViewPosition::TopCenter, false);
}

void CV_SampleScript::showInter() {
    Corvanta::ShowInterestitial(CurrentPlaceholder, this, interAdClosed);
}

// Both banners have a fixed placement and ignore the choice in the list.
void CV_SampleScript::showBanner() {
    Corvanta::ShowBanner(Placeholders::LevelComplete);
}

void CV_SampleScript::showBigBanner() {
    Corvanta::showBigBanner(Placeholders::LevelFailed, AdPosition::BottomLeft, AdViewPosition::BottomLeft);
}

void CV_SampleScript::showRewardedAd() {
    Corvanta::showRewardedVideoAds(CurrentPlaceholder, this, RewardedVideoSuccessCallback, RewardedVideoFailedCallback);
}

void CV_SampleScript::showRewardedInterestitial() {
    Corvanta::showRVInter(CurrentPlaceholder, this, rewardedInterCompleted, rewardedInterFailed);
}

void CV_SampleScript::showRateUS() {
    Facade().ShowRateUsDialog(sampleLevel);
    Services().mediatedAds.ShowMediationDebugger();
}

void CV_SampleScript::changeScene() {
    Engine::Scenes::Load("CV_MainMenu");
    Log("Changing Scene....");
}

void CV_SampleScript::backtoMainScene() {
    Engine::Scenes::LoadInBackground("SampleSceneForAds");
}

// Finds the placement by comparing the text of the chosen option with the name of each known one,
// not by its index, so the options may stand in any order. A text that matches none leaves the
// earlier choice in force, and that one is logged. The list must be set, which holds for calls
// through the subscription.
void CV_SampleScript::onDropDownValueChanged(int index) {
    using enum Placeholders;
    for (const Placeholders known : {Default, Menu, Selection, LevelComplete, LevelFailed, GamePlay, AdBreak, Revive})
        if (Name(known) == placeholders_DropDown->options().at(index))
            CurrentPlaceholder = known;
    Facade().log(Name(CurrentPlaceholder));
}

} // namespace Velmor::Tarrowind::Samples
