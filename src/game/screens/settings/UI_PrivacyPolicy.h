/*
 * Shows the privacy policy as an animated panel over the main screen.
 */
#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class UI_Animator;

class UI_PrivacyPolicy final : public Component {
public:
    static Ref<UI_PrivacyPolicy> instanse() { return _instance; }

    bool isActive() const { return _active; }
    void Open();
    void Close();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Start() override;
    // Closes without a click, for Close and for a battle that takes the stage.
    void Hide();

    static inline Ref<UI_PrivacyPolicy> _instance;

    Ref<UI_Animator> _elements;
    // Turns false as soon as closing begins.
    bool _active = false;
};

} // namespace Velmor::Tarrowind
