/*
 * Passes a click on to the RateUSManager above it, which must exist. `currentIndex` is a count of
 * stars, so the first star needs 1.
 */
#include "ads/prompts/EmptyStarModel.h"

#include "ads/prompts/RateUSManager.h"
#include "engine/scene/Fields.h"

namespace Velmor::Tarrowind::Ads {

REGISTER_COMPONENT(EmptyStarModel);

void EmptyStarModel::Describe(Engine::Fields& fields) {
    fields.Add(FIELDS(currentIndex));
    fields.Action("onRateClicked", this, &EmptyStarModel::onRateClicked);
}

void EmptyStarModel::onRateClicked() {
    object().GetInParents<RateUSManager>()->onRateClicked(currentIndex);
}

} // namespace Velmor::Tarrowind::Ads
