#include "ads/view/ConsentFormView.h"

#include "engine/scene/Fields.h"
#include "platform/Host.h"
#include "platform/standins/StandIns.h"

namespace Velmor::Tarrowind::Ads {
namespace {

Platform::LocalConsent& Consent() {
    return Platform::Host::Current().standIns().consent;
}

} // namespace

REGISTER_COMPONENT(ConsentFormView);

void ConsentFormView::Describe(Engine::Fields& fields) {
    fields.Add(FIELDS(_form));
    fields.Action("Allow", [] { Consent().Answer(true); });
    fields.Action("Refuse", [] { Consent().Answer(false); });
}

void ConsentFormView::LateUpdate() {
    _form->SetActive(Consent().formShown());
}

} // namespace Velmor::Tarrowind::Ads
