#pragma once

#include "game/common/Prelude.h"

namespace Engine {
class Slider;
}

namespace Velmor::Tarrowind {

class UI_Animator;

/// The volumes, the language and the account: its name, its e-mail address and its deletion.
class UI_Settings final : public Component {
public:
    static Ref<UI_Settings> instanse() { return _instance; }

    bool isActive() const { return _active; }
    void Open();
    void Close();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Start() override;

    void ShowName();
    void ShowEmail();
    void SetEditing(bool editing);
    /// While the server has the word, the address can be neither saved nor dropped.
    void SetWaiting(bool waiting);
    void SaveEmail();
    void EmailSendResponse(int response);
    void CodeEntered(int layoutIndex, int buttonIndex);
    void EmailConfirmResponse(int response);
    void ShowRefusal(int response);

    static inline Ref<UI_Settings> _instance;

    Ref<UI_Animator> _elements;
    Ref<Slider> _musicSlider;
    Ref<Slider> _soundSlider;
    Ref<Text> _nameText;
    Ref<Text> _languageText;
    Ref<Image> _languageIcon;
    Ref<InputField> _emailInput;
    Ref<Button> _editButton;
    Ref<Button> _saveButton;
    Ref<Button> _cancelButton;
    Ref<Button> _privacyButton;
    Ref<Button> _deleteAccount;

    bool _active = false;
    /// The address that is being linked.
    std::string _email;
};

} // namespace Velmor::Tarrowind
