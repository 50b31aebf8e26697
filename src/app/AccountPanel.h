#pragma once

#include "engine/core/Time.h"
#include "game/common/Prelude.h"

namespace Velmor::Tessaline::Client {
class Packet;
}

namespace Velmor::Tarrowind {

/// The start scene's forms: a new account, or an old one recovered with a code sent by mail.
class AccountPanel final : public Component {
public:
    /// A name for a new account, or the password of an old one, has been stored.
    Event<> accountKnown;

    /// Shows the choice between the two.
    void RecoveryPanel();
    void Hide() { _authPanel->SetActive(false); }
    /// Takes the default name without asking. The server makes the account at the first login.
    void CreateNewProfile();

    void Describe(Fields& fields) override;

private:
    enum class Form { choice, create, email, code, expired };

    void OnCreate() override;
    void Update() override;

    void Show(Form form, const std::string& prompt);
    /// While an answer is awaited nothing can be changed.
    void SetBusy(bool busy);

    void CreateNew();
    void RecoverAccount();
    void RecoverConfirm();
    void RecoverCancel();
    void ConfirmCreate();
    void ConfirmEmail();
    void ConfirmCode();
    void AcceptTerms();
    void RejectTerms() { _termsPanel->SetActive(false); }

    void ReceivedPaket(Net::Packet& packet);
    void RecoverSendResponse(int response, int expiration);
    void RecoverConfirmResponse(int response, const std::string& password);

    Ref<Object> _authPanel;
    Ref<Object> _termsPanel;
    Ref<Button> _buttonCreate;
    Ref<Button> _buttonRecover;
    Ref<Button> _buttonConfirm;
    Ref<Button> _buttonCancel;
    Ref<InputField> _inputName;
    Ref<InputField> _inputEmail;
    Ref<InputField> _inputCode;
    Ref<Text> _textLog;

    Form _form = Form::choice;
    /// Where the code went.
    std::string _email;
    Time::Instant _expireTime;
    std::string _createName = "Newbie";
};

} // namespace Velmor::Tarrowind
