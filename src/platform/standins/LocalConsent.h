#pragma once

#include "platform/services/Consent.h"

namespace Platform {

class CallbackQueue;

/// Asks the player on a form, which a view draws. Consent is kept in the settings; a refusal holds for this run, since
/// the next launch's form is the only place to take it back.
class LocalConsent final : public Consent {
public:
    static constexpr char grantedKey[] = "AdsConsent";

    struct Script {
        std::optional<std::string> updateError, formError;
        /// Answers in the player's place, and then no form shows.
        std::optional<bool> granted;
    } script;

    explicit LocalConsent(CallbackQueue& callbacks) : _callbacks(callbacks) {}

    void Update(bool underAgeOfConsent, Callback done) override;
    void ShowFormIfRequired(Callback done) override;
    bool CanRequestAds() const override;

    bool formShown() const { return _formClosed != nullptr; }
    void Answer(bool granted);

private:
    CallbackQueue& _callbacks;
    Callback _formClosed;
    /// A child is not asked, and gets the ads that need no consent.
    bool _underAge = false;
};

} // namespace Platform
