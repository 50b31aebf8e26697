/*
 * Chooses the rate dialog's layout at each opening, so that one reopened after the window was
 * reshaped fits again.
 */
#include "ads/prompts/RateUsOrientationManager.h"

#include "ads/prompts/Orientation.h"
#include "engine/scene/Fields.h"

namespace Velmor::Tarrowind::Ads {

REGISTER_COMPONENT(RateUsOrientationManager);

void RateUsOrientationManager::Describe(Engine::Fields& fields) {
    fields.Add(FIELDS(LandscapeDialog, PortraitDialog));
}

void RateUsOrientationManager::OnEnable() {
    ShowFittingLayout(*LandscapeDialog, *PortraitDialog);
}

} // namespace Velmor::Tarrowind::Ads
