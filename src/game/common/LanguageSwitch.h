#pragma once

#include "game/common/Language.h"

namespace Velmor::Tarrowind {

/// The panel on which the player picks a language. A confirmed choice is stored, and the game restarts.
class LanguageSwitch final : public Component {
public:
    static Ref<LanguageSwitch> instanse();

    bool isActive() const { return _active; }
    void Open();
    void Close();
    void Switch(LanguageID id);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Start() override;

    Ref<Object> _elements;
    Ref<Button> _closeButton;
    bool _active = false;
};

} // namespace Velmor::Tarrowind
