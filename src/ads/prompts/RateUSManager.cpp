/*
 * Collects a star rating and acts on it when the dialog is left. Stars report to `onRateClicked`,
 * which keeps the choice in `mIndex`; `closeButtonPressed` then submits it, while `closePanel`
 * alone drops it.
 */
#include "ads/prompts/RateUSManager.h"

#include "ads/Framework.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Velmor::Tarrowind::Ads {
namespace {

// 4 stars lead on to the store's prompt; 3 are logged as a bad rating.
constexpr int lowestGoodRating = 4;

} // namespace

REGISTER_COMPONENT(RateUSManager);

void RateUSManager::Describe(Engine::Fields& fields) {
    fields.Add(FIELDS(filledStars, NotNowButtonTxt, NotNowBtn, CloseBtn, parentObj));
}

void RateUSManager::OnCreate() {
    CloseBtn->onClick.Subscribe(this, &RateUSManager::closePanel);
    NotNowBtn->onClick.Subscribe(this, &RateUSManager::closeButtonPressed);
}

void RateUSManager::onRateClicked(int stars) {
    mIndex = stars;
    // With 3 chosen, stars 0, 1 and 2 light up and the rest go dark.
    for (int i = 0; i < std::ssize(filledStars); ++i)
        filledStars[i]->SetActive(i < stars);
    NotNowButtonTxt->SetText(stars > 0 ? "Submit" : "Not Now");
}

void RateUSManager::closePanel() {
    object().SetActive(false);
    parentObj->SetActive(false);
}

void RateUSManager::closeButtonPressed() {
    // Closing leaves `mIndex` as it is, so it can still be read below; the next opening resets it.
    closePanel();
    if (mIndex == 0)
        return;
    Corvanta& facade = Facade();
    facade.logEvent("UserRatedInGame");
    facade.setUserReviewValue(1);
    if (mIndex < lowestGoodRating)
        return facade.logEvent("BadRatingGiven");
    facade.openReviewDialogByGoogle();
    facade.logEvent("GoodRatingGiven");
}

} // namespace Velmor::Tarrowind::Ads
