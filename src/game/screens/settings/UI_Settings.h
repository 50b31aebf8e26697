/*
 * Declares a screen component that other code reaches through one shared static handle, can open
 * and close, and can ask for its state through a flag, while the handlers for the name, the
 * account, the language and the policy stay private. `Slider`, `EmailLink` and `UI_Animator` need
 * only forward declarations here, because the class holds them as `Ref` handles.
 */
#pragma once

#include "game/common/Prelude.h"

namespace Engine {
class Slider;
}

namespace Velmor::Tarrowind {

class EmailLink;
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

    void ShowName();
    void RenameClicked();
    void DeleteAccount();
    void SwitchLanguage();
    void PrivacyPolicyClicked();

    static inline Ref<UI_Settings> _instance;

    Ref<UI_Animator> _elements;
    Ref<EmailLink> _emailLink;
    Ref<Slider> _musicSlider;
    Ref<Slider> _soundSlider;
    Ref<Text> _nameText;
    Ref<Text> _languageText;
    Ref<Image> _languageIcon;
    bool _active = false;
};

} // namespace Velmor::Tarrowind
