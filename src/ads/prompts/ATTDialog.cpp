/*
 * Presents one of two layouts when it starts and hands the tracking status it receives to the
 * facade.
 */
#include "ads/prompts/ATTDialog.h"

#include "ads/Framework.h"
#include "ads/prompts/Orientation.h"
#include "engine/scene/Fields.h"

namespace Velmor::Tarrowind::Ads {

REGISTER_COMPONENT(ATTDialog);

void ATTDialog::Describe(Engine::Fields& fields) {
    fields.Add(FIELDS(_portrait, _landscape));
    fields.Action("OKClicked", this, &ATTDialog::OKClicked);
}

void ATTDialog::Start() {
    // Both layouts must be assigned in the scene, since they are dereferenced here.
    ShowFittingLayout(*_landscape, *_portrait);
}

void ATTDialog::OKClicked() {
    Log("Showing ATT Dialog.");
}

void ATTDialog::AuthorizationTrackingReceived(int status) {
    Facade().ATTStatusRecieved(status);
}

} // namespace Velmor::Tarrowind::Ads
