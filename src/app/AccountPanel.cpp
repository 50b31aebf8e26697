/*
 * Leads the player to an account, either a new one under a name or an old one recovered by email
 * and code. `_form` holds the step: `Show` sets the widgets for it, and `RecoverConfirm`,
 * `RecoverCancel` and `Update` choose by it what to do. Requests freeze the controls until
 * `ReceivedPaket` brings the answer. Both ways end by raising `accountKnown`, after the name or
 * the password has been stored.
 */
#include "app/AccountPanel.h"

#include "data/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/AccountBoxes.h"
#include "game/common/Language.h"
#include "game/common/Player.h"
#include "game/common/Send.h"
#include "net/Tessaline.h"
#include "platform/Credentials.h"
#include "platform/Device.h"
#include "protocol/AccountMessages.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(AccountPanel);

namespace {

constexpr int maxNameLength = 20;

/// Empty for a good name.
std::string FaultOfName(const std::string& name) {
    if (name.empty())
        return text("Name is not valid.", "نام معتبر نیست.");
    // A name of exactly 20 passes, as measured by `Data::TextLength`; 21 is refused.
    if (Data::TextLength(name) > maxNameLength)
        return text("Name length is longer that 20 characters.", "نام بیش از ۲۰ نویسه است.");
    if (!Data::IsMessageGoodToSend(name))
        return text("Name is not acceptable.", "این نام پذیرفتنی نیست.");
    return "";
}

} // namespace

void AccountPanel::Describe(Fields& fields) {
    fields.Add(FIELDS(_authPanel, _termsPanel, _buttonCreate, _buttonRecover, _buttonConfirm, _buttonCancel, _inputName,
                      _inputEmail, _inputCode, _textLog));
    fields.Action("CreateNew", this, &AccountPanel::CreateNew);
    fields.Action("RecoverAccount", this, &AccountPanel::RecoverAccount);
    fields.Action("RecoverConfirm", this, &AccountPanel::RecoverConfirm);
    fields.Action("RecoverCancel", this, &AccountPanel::RecoverCancel);
    fields.Action("AcceptTerms", this, &AccountPanel::AcceptTerms);
    fields.Action("RejectTerms", this, &AccountPanel::RejectTerms);
}

void AccountPanel::OnCreate() {
    // The panel stays out of sight until `RecoveryPanel` opens it, yet it listens for answers from
    // the start.
    Hide();
    _termsPanel->SetActive(false);
    Net::Tessaline::OnPacketReceived.Subscribe(this, &AccountPanel::ReceivedPaket);
}

void AccountPanel::Update() {
    // The time since a moment still to come is negative: half a second before the expiry it is
    // -0.5, which is above -1, so the form closes up to a second early.
    const bool lessThanASecondLeft = Time::SecondsSince(_expireTime) > -1;
    if (_form != Form::code || !lessThanASecondLeft)
        return;
    // Leaving `Form::code` makes this run once for each code, and sends a later cancel to the
    // first choice instead of the email form.
    _form = Form::expired;
    SetBusy(true);
    // Has to follow `SetBusy`, which freezes this button too; it is then the one way on from an
    // expired code.
    _buttonCancel->SetInteractable(true);
    _textLog->SetText("Time expired.");
}

// Sets each widget from `form` alone, so a step can be entered from any other without tidying up
// first. An empty prompt hides the text line.
void AccountPanel::Show(Form form, const std::string& prompt) {
    _form = form;
    _textLog->SetText(prompt);
    SetActive(_textLog, !prompt.empty());
    SetActive(_buttonCreate, form == Form::choice);
    SetActive(_buttonRecover, form == Form::choice);
    SetActive(_buttonConfirm, form != Form::choice);
    SetActive(_buttonCancel, form != Form::choice);
    SetActive(_inputName, form == Form::create);
    SetActive(_inputEmail, form == Form::email);
    SetActive(_inputCode, form == Form::code);
    // Frees the controls that a request or an expired code had frozen.
    SetBusy(false);
}

// The two buttons of the first choice are not in this list, so they stay as they are.
void AccountPanel::SetBusy(bool busy) {
    for (const auto& control :
         std::initializer_list<Ref<Control>>{_inputName, _inputEmail, _inputCode, _buttonConfirm, _buttonCancel})
        control->SetInteractable(!busy);
}

void AccountPanel::RecoveryPanel() {
    Show(Form::choice, "");
    _authPanel->SetActive(true);
}

void AccountPanel::CreateNew() {
    Show(Form::create, text("Enter a name for your new account:", "نامی برای حساب تازهٔ خود وارد کنید:"));
}

void AccountPanel::RecoverAccount() {
    Show(Form::email, text("Please enter your account recovery email.", "لطفاً ایمیل بازیابی حساب خود را وارد کنید."));
    // Cancelling at the code step also comes through here, so the player types the email afresh.
    _inputEmail->SetText("");
}

void AccountPanel::RecoverConfirm() {
    if (_form == Form::create)
        ConfirmCreate();
    else if (_form == Form::code)
        ConfirmCode();
    else
        ConfirmEmail();
}

void AccountPanel::RecoverCancel() {
    // One step back from the code is the email form; from the other forms it is the first choice.
    if (_form == Form::code)
        RecoverAccount();
    else
        RecoveryPanel();
}

void AccountPanel::CreateNewProfile() {
    // Sets the step without `Show`, so the widgets stay as they were.
    _form = Form::create;
    ConfirmCreate();
}

void AccountPanel::ConfirmCreate() {
    Net::Tessaline::Connect();
    if (const std::string fault = FaultOfName(_createName); !fault.empty())
        _textLog->SetText(fault);
    else
        AcceptTerms();
}

// Serves as the terms panel's button and as the end of `ConfirmCreate`. The name is stored before
// `accountKnown` is raised, so that listeners can already read it.
void AccountPanel::AcceptTerms() {
    SetBusy(true);
    Settings::SetString(Player::username_key, Data::EncodeString(_createName));
    accountKnown.Raise();
    _termsPanel->SetActive(false);
}

void AccountPanel::ConfirmEmail() {
    spdlog::debug("RecoverConfirm: !waitingForCode");
    // Kept beyond this step, because `ConfirmCode` sends the same address again along with the
    // code.
    _email = Data::Trim(_inputEmail->text());
    if (!Data::IsEmailValid(_email)) {
        spdlog::debug("Email is not valid.");
        _textLog->SetText(text("Email is not valid.", "ایمیل معتبر نیست."));
        return;
    }
    spdlog::debug("RecoverConfirm: IsEmailValid");
    SetBusy(true);
    Send(Request::SendCode{Platform::Device::UniqueId(), _email});
}

void AccountPanel::ConfirmCode() {
    const std::string code = Data::Trim(_inputCode->text());
    // Just an empty code is caught here; whether it is the right one is for the answer to tell.
    if (code.empty() || !Data::IsEmailValid(_email)) {
        _textLog->SetText("Email is not valid.");
        return;
    }
    SetBusy(true);
    Send(Request::ConfirmCode{Platform::Device::UniqueId(), _email, code});
}

// Every packet starts with its request's number. Those of other requests match neither branch and
// are passed over.
void AccountPanel::ReceivedPaket(Packet& packet) {
    try {
        const auto id = static_cast<RequestsID>(packet.ReadInt());
        if (id == RequestsID::SENDCODE) {
            const auto answer = Decode<Answer::SendCode>(packet);
            RecoverSendResponse(answer.response, answer.expiration);
        } else if (id == RequestsID::CONFIRMCODE) {
            const auto answer = Decode<Answer::ConfirmCode>(packet);
            RecoverConfirmResponse(answer.response, answer.password);
        }
    } catch (const PacketError&) {
        // An answer that cannot be read leaves the form as it is.
    } catch (const Platform::CredentialError& failure) {
        // Thrown when the password cannot be stored, which happens before `accountKnown` is
        // raised, so nobody is told of an account.
        AccountBoxes::ShowCredentialFailure(failure);
    }
}

void AccountPanel::RecoverSendResponse(int response, int expiration) {
    if (response != Answer::success) {
        // Frees the email form, still on show, for another try.
        SetBusy(false);
        _textLog->SetText(text("Failed to send the code.", "فرستادن کد ناموفق بود."));
        return;
    }
    // The answer gives a span in seconds: with 120, `Update` closes the form from 119 s after this
    // on.
    _expireTime = Time::Now() + std::chrono::seconds(expiration);
    Show(Form::code, text("Please enter the code that has been sent to your email:",
                          "لطفاً کدی را که به ایمیل شما فرستاده شده است وارد کنید:"));
    _inputCode->SetText("");
}

void AccountPanel::RecoverConfirmResponse(int response, const std::string& password) {
    // An empty password would take the place of a good one, and open no account.
    if (response != Answer::success || password.empty()) {
        // After the code has expired the controls must stay frozen, so a late refusal frees them
        // just while the code form is still current.
        if (_form == Form::code)
            SetBusy(false);
        return;
    }
    Platform::Credentials::Set(Player::password_key, password);
    // Ends the code step, so that `Update` cannot declare it expired after the account is known.
    _form = Form::choice;
    accountKnown.Raise();
}

} // namespace Velmor::Tarrowind
