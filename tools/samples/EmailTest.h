#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "platform/mail/Smtp.h"

namespace Velmor::Tarrowind::Samples {

/// Sends an account-recovery mail with a random code to the address typed in. The scene stands still meanwhile.
class EmailTest final : public Engine::Component {
public:
    /// Given at run time; a scene file cannot set them.
    Platform::Smtp::Account account;
    std::string senderName = "Tarrowind - Duskmantle";
    std::string logo;

    void SendEmail();
    bool SendEmailVerificationCode(const std::string& code, const std::string& email) const;
    /// On a failure it prints the reason.
    bool Send(const std::string& to, const std::string& subject, const std::string& mail) const;

    std::string ComposeMail(const std::string& code, const std::string& email) const;

    void Describe(Engine::Fields& fields) override;

private:
    Engine::Ref<Engine::InputField> textInput;
};

} // namespace Velmor::Tarrowind::Samples
