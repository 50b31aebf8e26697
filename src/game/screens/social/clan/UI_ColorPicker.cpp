/*
 * Opens a colour field on a given colour and reports the outcome through a callback. Open stores
 * the callback, and Confirm or Close uses it up, passing the chosen colour with true or the
 * starting colour with false.
 */
#include "game/screens/social/clan/UI_ColorPicker.h"

#include "engine/scene/Fields.h"
#include "game/common/UI_Animator.h"
#include "game/screens/social/clan/ColorField.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_ColorPicker);

void UI_ColorPicker::Describe(Fields& fields) {
    fields.Add(FIELDS(_elements, _colorPicker));
    fields.Action("Confirm", this, &UI_ColorPicker::Confirm);
    fields.Action("Close", this, &UI_ColorPicker::Close);
}

void UI_ColorPicker::OnCreate() {
    _instance = this;
    SetActive(_elements, false);
}

void UI_ColorPicker::Open(Color color, ColorPickCallback callback) {
    object().BringToFront();
    _color = color;
    _colorPicker->SetColor(color);
    _callback = std::move(callback);
    _active = true;
    _elements->Open();
}

// Must report before closing: Close reports a cancel, which finds no callback left once the choice
// is delivered.
void UI_ColorPicker::Confirm() {
    Report(true, _colorPicker->color());
    Close();
}

void UI_ColorPicker::Close() {
    Report(false, _color);
    _active = false;
    SetActive(_elements, false);
}

// Empties the stored callback before calling it, so each one runs at most once and a repeated
// Close reports nothing.
void UI_ColorPicker::Report(bool picked, Color color) {
    if (const ColorPickCallback callback = std::exchange(_callback, {}))
        callback(picked, color);
}

} // namespace Velmor::Tarrowind
