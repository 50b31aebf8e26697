#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class ColorField;
class UI_Animator;

/// The dialog in which the player picks a colour.
class UI_ColorPicker final : public Component {
public:
    /// Hears once for each `Open`: true with the choice, or false with the colour that it was opened on.
    using ColorPickCallback = std::function<void(bool picked, Color color)>;

    static Ref<UI_ColorPicker> instanse() { return _instance; }

    bool isActive() const { return _active; }
    /// The callback of a dialog that is still open is dropped unheard.
    void Open(Color color, ColorPickCallback callback);
    void Confirm();
    void Close();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    void Report(bool picked, Color color);

    static inline Ref<UI_ColorPicker> _instance;

    Ref<UI_Animator> _elements;
    Ref<ColorField> _colorPicker;
    ColorPickCallback _callback;
    Color _color;
    bool _active = false;
};

} // namespace Velmor::Tarrowind
