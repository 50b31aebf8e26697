/*
 * Runs the dialog shown when the network is missing. Opening it picks a layout; from there `retry`
 * either closes it through the facade or leaves it open with a toast, and `quite` ends the game.
 */
#include "ads/prompts/NoInternetDialog.h"

#include "ads/Framework.h"
#include "ads/prompts/Orientation.h"
#include "engine/Runtime.h"
#include "engine/scene/Fields.h"
#include "platform/Device.h"

namespace Velmor::Tarrowind::Ads {

REGISTER_COMPONENT(NoInternetDialog);

void NoInternetDialog::Describe(Engine::Fields& fields) {
    fields.Add(FIELDS(_landscape, _portrait));
    fields.Action("quite", this, &NoInternetDialog::quite);
    fields.Action("retry", this, &NoInternetDialog::retry);
}

// Runs at each opening, which a reopened dialog needs: a successful `retry` has switched both
// layouts off.
void NoInternetDialog::OnEnable() {
    ShowFittingLayout(*_landscape, *_portrait);
}

void NoInternetDialog::quite() {
    Facade().logEvent("AppQuitNoInternet");
    Engine::Runtime::current().Quit();
}

void NoInternetDialog::retry() {
    if (Platform::Device::HasNetwork()) {
        _landscape->SetActive(false);
        _portrait->SetActive(false);
        return Facade().disableNoInternetDialog();
    }
    // Reached without a network only, so the event counts failed tries.
    Facade().logEvent("RetryInternetCheck");
    Log("There is No Network Connection.");
    Facade()._ShowAndroidToastMessage("Please Check Your Internet Connection Before Retrying.");
}

} // namespace Velmor::Tarrowind::Ads
