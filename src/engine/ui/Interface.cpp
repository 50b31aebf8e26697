/*
 * Routes input to widgets and draws the canvases. Pointer and wheel events go to the
 * PointerRouter, while text and keys go to the focused field, if it is usable. Update runs each
 * frame to drop a field that is no longer usable and to keep the input method in step with the
 * caret. Raycast walks the canvases in drawing order and then reverses the hits.
 */
#include "engine/ui/Interface.h"

#include "engine/graphics/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/WidgetWalker.h"

namespace Engine {
namespace {

/// The field after (or before) this one on its canvas, going round.
Ref<InputField> Neighbour(InputField& field, bool backwards) {
    const Ref<Canvas> canvas = field.object().GetInParents<Canvas>();
    std::vector<Ref<InputField>> fields = (canvas ? canvas->object() : field.object()).GetAllInChildren<InputField>();
    std::erase_if(fields, [](const Ref<InputField>& other) { return !other->usable(); });
    // Reversing the list lets the same step forward serve both directions. The step wraps: from
    // the last of three, index 2, it goes to 0, and a lone field gets itself.
    if (backwards)
        std::ranges::reverse(fields);
    const size_t index = std::find(fields.begin(), fields.end(), &field) - fields.begin();
    return fields.at((index + 1) % fields.size());
}

} // namespace

Interface::Interface() : _pointer(std::make_unique<PointerRouter>()) {}

Interface::~Interface() = default;

std::vector<Ref<Object>> Interface::Raycast(Vec2 screen) {
    std::vector<Ref<Object>> hits;
    for (const Ref<Canvas>& canvas : Canvas::All())
        WidgetWalker::CollectHits(*canvas, screen, hits);
    std::ranges::reverse(hits);
    return hits;
}

Ref<InputField> Interface::focus() const {
    // Checked at each call, so a field that becomes unusable stops getting keys at once, before
    // Update clears it.
    return _focus && _focus->usable() ? _focus : nullptr;
}

void Interface::SetFocus(Ref<InputField> field) {
    // Setting the same field again must not discard its unfinished text.
    if (_focus && _focus != field)
        _focus->OnFocusLost();
    _focus = std::move(field);
}

void Interface::Handle(const InputEvent& event) {
    const Ref<InputField> field = focus();
    Guard(typeid(Interface), [&] {
        if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
            _pointer->Handle(*pointer);
        } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
            _pointer->Handle(*wheel);
        } else if (const auto* window = std::get_if<FocusEvent>(&event); window && !window->focused) {
            _pointer->Cancel();
        } else if (const auto* text = std::get_if<TextEvent>(&event); text && field) {
            field->Handle(*text);
        } else if (const auto* key = std::get_if<KeyEvent>(&event); key && field) {
            // Escape and Tab are taken before the field sees them, so they work even while it has
            // unfinished text.
            if (key->key == Key::Escape)
                SetFocus(nullptr);
            else if (key->key == Key::Tab)
                Neighbour(*field, key->shift)->Focus();
            else
                field->Handle(*key);
        }
    });
}

void Interface::Update() {
    // Looks redundant but is not: focus() gives null for an unusable field, and SetFocus then
    // tells that field and forgets it.
    SetFocus(focus());
    const std::optional<Rect> caret = _focus ? std::optional(_focus->caretOnScreen()) : std::nullopt;
    // Stores the new place and compares the old one, so the display is called just when the caret
    // appears, moves or goes.
    if (std::exchange(_caret, caret) == caret)
        return;
    if (caret)
        Display::StartTextInput(*caret);
    else
        Display::StopTextInput();
}

void Interface::Draw(DrawList& list) {
    for (const Ref<Canvas>& canvas : Canvas::All())
        WidgetWalker::Draw(*canvas, list);
}

} // namespace Engine
