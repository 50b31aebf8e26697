/*
 * Decides whether ads may be requested, from the script first, then age or the stored answer.
 * ShowFormIfRequired posts its answer when nothing need be asked, else keeps `done`, which counts
 * as the form showing until Answer.
 */
#include "platform/standins/LocalConsent.h"

#include "platform/Settings.h"
#include "platform/standins/CallbackQueue.h"

#include <utility>

namespace Platform {

void LocalConsent::Update(bool underAgeOfConsent, Callback done) {
    _underAge = underAgeOfConsent;
    _callbacks.Post(std::bind_front(done, script.updateError));
}

void LocalConsent::ShowFormIfRequired(Callback done) {
    if (script.formError || script.granted.has_value() || CanRequestAds())
        _callbacks.Post(std::bind_front(done, script.formError));
    else
        _formClosed = std::move(done);
}

bool LocalConsent::CanRequestAds() const {
    return script.granted.value_or(_underAge || Settings::GetInt(grantedKey) == 1);
}

void LocalConsent::Answer(bool granted) {
    if (!formShown())
        return;
    Settings::SetInt(grantedKey, granted);
    // Emptying `_formClosed` closes the form, so a second Answer does nothing.
    _callbacks.Post(std::bind_front(std::exchange(_formClosed, nullptr), std::nullopt));
}

} // namespace Platform
