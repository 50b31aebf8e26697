/*
 * Links an address to the account in two exchanges with the server. SaveEmail sends the address, a
 * good answer opens the box for the code, MessageResponded sends that code, and a good answer to
 * it stores the address and raises `onLinked`. `_email` carries the trimmed address through all
 * these steps, so the input field is not read again. SetEditing swaps the pairs of buttons, and
 * SetWaiting locks saving and cancelling in between.
 */
#include "game/screens/settings/EmailLink.h"

#include "data/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/Language.h"
#include "game/common/Loading.h"
#include "game/common/MessageBox.h"
#include "game/common/Player.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "platform/Device.h"
#include "protocol/AccountMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(EmailLink);

namespace {

// The only refusal with a message of its own; ShowRefusal reports any other as an invalid code,
// whichever request it answers.
constexpr int addressTaken = 3;

} // namespace

void EmailLink::Describe(Fields& fields) {
    fields.Add(FIELDS(onLinked, _emailInput, _editButton, _saveButton, _cancelButton, _privacyButton, _deleteAccount));
    fields.Action("EditEmail", this, &EmailLink::EditEmail);
    fields.Action("CancelEmail", this, &EmailLink::CancelEmail);
    fields.Action("SaveEmail", this, &EmailLink::SaveEmail);
}

void EmailLink::OnLoaded() {
    Player::Answered<Answer::EmailCode>().Subscribe(
        this, [this](const Answer::EmailCode& answer) { EmailSendResponse(answer.response); });
    Player::Answered<Answer::EmailConfirm>().Subscribe(
        this, [this](const Answer::EmailConfirm& answer) { EmailConfirmResponse(answer.response); });
}

void EmailLink::Reset() {
    // Also lifts a lock left by an earlier request, so the next edit can be saved.
    SetWaiting(false);
    SetEditing(false);
    _emailInput->SetText(Player::instanse()->data->email);
}

void EmailLink::SetEditing(bool editing) {
    _emailInput->SetInteractable(editing);
    _editButton->SetInteractable(!editing);
    SetActive(_saveButton, editing);
    SetActive(_cancelButton, editing);
    SetActive(_privacyButton, !editing);
    SetActive(_deleteAccount, !editing);
}

void EmailLink::SetWaiting(bool waiting) {
    _saveButton->SetInteractable(!waiting);
    _cancelButton->SetInteractable(!waiting);
}

void EmailLink::EditEmail() {
    SoundManager::PlaySound(SoundType::UIClick);
    SetEditing(true);
    // Has to follow SetEditing, which makes the field interactable.
    _emailInput->Focus();
}

void EmailLink::CancelEmail() {
    SoundManager::PlaySound(SoundType::UIClick);
    Reset();
}

void EmailLink::SaveEmail() {
    SoundManager::PlaySound(SoundType::UIClick);
    _email = Data::Trim(_emailInput->text());
    // Compared after trimming, so the account's own address with a space added sends nothing. The
    // row stays in editing.
    if (_email.empty() || _email == Player::instanse()->data->email)
        return;
    // Stays up until EmailSendResponse closes it, whatever the answer.
    Loading::Open();
    SetWaiting(true);
    Send(Request::EmailCode{Platform::Device::UniqueId(), _email});
}

void EmailLink::EmailSendResponse(int response) {
    Loading::Close();
    if (response != Answer::success) {
        SetActive(_privacyButton, true);
        SetActive(_deleteAccount, true);
        return ShowRefusal(response);
    }
    // The row stays locked while the box is open; MessageResponded unlocks it when the box reports
    // that it has closed.
    MessageBox::Open(MessageBox::codeEntry, MessageBox::usualDim, true, {this, &EmailLink::MessageResponded},
                     {text("Please enter the confirmation code. You can find it in your email address inbox or spams.",
                           "لطفاً کد تأیید را وارد کنید. این کد در صندوق دریافت و یا اسپم ایمیل شما موجود است.")},
                     {text("Confirm", "تأیید"), text("Cancel", "لغو")}, {}, {""});
}

void EmailLink::MessageResponded(int layoutIndex, int buttonIndex) {
    // However the box closes, a tap on its background included, the row is the player's again.
    if (layoutIndex == MessageBox::closed)
        return SetWaiting(false);
    SetActive(_deleteAccount, true);
    if (buttonIndex != 0)
        return MessageBox::Close();
    // The input is read while the box is still open. An empty code leaves it open for another try.
    const std::string code = Data::Trim(MessageBox::GetInputValue(MessageBox::codeEntry, 0));
    if (code.empty())
        return;
    MessageBox::Close();
    // Closing the box unlocks the row, so the lock for the second request has to be set after it.
    SetWaiting(true);
    Send(Request::EmailConfirm{Platform::Device::UniqueId(), _email, code});
}

void EmailLink::EmailConfirmResponse(int response) {
    if (response != Answer::success)
        return ShowRefusal(response);
    // Updates the local copy at once, so the next Reset shows the new address without waiting for
    // a sync. The lock is not lifted here but by Reset.
    Player::instanse()->data->email = _email;
    onLinked.Raise();
}

void EmailLink::ShowRefusal(int response) {
    SetWaiting(false);
    MessageBox::Notice(response == addressTaken
                           ? text("Email is in sync with another account.", "ایمیل به یک حساب دیگر متصل است.")
                           : text("Code is not valid.", "کد معتبر نمی باشد."));
}

} // namespace Velmor::Tarrowind
