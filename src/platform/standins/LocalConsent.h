#pragma once

#include "platform/services/Consent.h"
#include "platform/standins/CallbackQueue.h"

namespace Platform {

/// Nothing leaves the machine, so there is no form to show: the answer is the script's.
class LocalConsent final : public Consent {
public:
    struct Script {
        std::optional<std::string> updateError, formError;
        bool granted = true;
    } script;

    explicit LocalConsent(CallbackQueue& callbacks) : _callbacks(callbacks) {}

    void Update(bool, Callback done) override { _callbacks.Post(std::bind_front(done, script.updateError)); }
    void ShowFormIfRequired(Callback done) override { _callbacks.Post(std::bind_front(done, script.formError)); }
    bool CanRequestAds() const override { return script.granted; }

private:
    CallbackQueue& _callbacks;
};

} // namespace Platform
