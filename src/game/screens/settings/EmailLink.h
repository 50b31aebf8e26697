#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// The row of the settings that links an e-mail address to the account, by a code that the server mails to it.
class EmailLink final : public Component {
public:
    Event<> onLinked;

    /// Shows the account's address, read-only.
    void Reset();

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override;

    void EditEmail();
    void CancelEmail();
    void SaveEmail();
    void EmailSendResponse(int response);
    void MessageResponded(int layoutIndex, int buttonIndex);
    void EmailConfirmResponse(int response);

    void SetEditing(bool editing);
    /// While the server has the word, the address can be neither saved nor dropped.
    void SetWaiting(bool waiting);
    void ShowRefusal(int response);

    Ref<InputField> _emailInput;
    Ref<Button> _editButton;
    Ref<Button> _saveButton;
    Ref<Button> _cancelButton;
    /// These two make way for the two above.
    Ref<Button> _privacyButton;
    Ref<Button> _deleteAccount;

    /// The address that is being linked.
    std::string _email;
};

} // namespace Velmor::Tarrowind
