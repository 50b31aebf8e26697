/*
 * Edits and draws one line of text. Key, text and pointer events change a LineEditor, which holds
 * the text, caret and selection, while the unfinished part from an input method is kept beside it
 * until it is committed. Changes to the text run through Edit, which tells listeners and restarts
 * the caret's blink. Measuring, pointing and drawing share one cached layout in ems, so its
 * lengths are multiplied by the font size. TextLeft also updates the scroll that they share.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Translations.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"

namespace Engine {
namespace {

/// In ems.
constexpr float leastWidth = 4;
constexpr float preferredWidth = 14;

constexpr float caretWidth = 2;
constexpr double blinkPeriod = 1.06;
constexpr float placeholderOpacity = 0.45f;
constexpr Color selectionColor = Color::FromRgb(0x4DB2F5, 0.45f);

} // namespace

REGISTER_COMPONENT(InputField);

void InputField::OnAttach() {
    Control::OnAttach();
    // Prepare dereferences this image without a check, so the field must bring one along.
    object().Ensure<Image>();
}

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("placeholder, limit", _englishPlaceholder, _editor.limit);
    fields.Add(FIELDS(_fontSize, _textColor, _focusedSprite, onSubmit));
}

void InputField::SetText(std::string_view text) {
    _composition.clear();
    Edit([&] { _editor.SetText(text); });
}

void InputField::SetPlaceholder(std::string_view text) {
    _placeholder = text;
    // Without the reset, the next change of language would replace this text with the translated
    // attribute.
    _englishPlaceholder.reset();
}

void InputField::OnLanguageChanged() {
    if (_englishPlaceholder)
        _placeholder = Translations::Translate(*_englishPlaceholder);
}

bool InputField::focused() const {
    return Interface::current().focus() == this;
}

void InputField::Focus() {
    _lastActivity = Time::sinceLaunch();
    Interface::current().SetFocus(this);
}

void InputField::Edit(const std::function<void()>& change) {
    // A copy, because the change alters the string that text() refers to. Listeners are called
    // after the change and get a copy of their own, so one that sets the text again does not alter
    // its argument.
    const std::string before = text();
    change();
    _lastActivity = Time::sinceLaunch();
    if (text() != before)
        onValueChanged.Raise(std::string(text()));
}

void InputField::Handle(const TextEvent& event) {
    // Unfinished text replaces the previous unfinished text and stays out of the editor, so
    // listeners and the limit do not see it yet.
    _composition = event.unfinished ? Unicode::SingleLine(event.text) : "";
    if (!event.unfinished)
        Edit([&] { _editor.Insert(event.text); });
}

void InputField::Handle(const KeyEvent& event) {
    // While an input method composes, the keys are its own.
    if (!_composition.empty())
        return;
    if (event.key == Key::Enter)
        return onSubmit.Raise();
    // Cutting copies here, before Edit replaces the selection with nothing.
    if ((event.key == Key::C || event.key == Key::X) && _editor.hasSelection())
        Display::SetClipboard(_editor.selection());

    const auto step = [&](int direction) {
        // An arrow without shift collapses a selection to the end on its side. The sides are
        // compared by position, since in right-to-left text the start may be on the right: with
        // the start at 5 and the end at 2, left goes to the end.
        if (_editor.hasSelection() && !event.shift) {
            const size_t start = _editor.selectionStart(), end = _editor.selectionEnd();
            const bool startIsLeft = layout().CaretX(start) <= layout().CaretX(end);
            _editor.MoveCaret(startIsLeft == (direction < 0) ? start : end, false);
        } else if (!text().empty()) {
            // While the text is empty the layout holds the placeholder, whose offsets mean nothing
            // to the editor.
            _editor.MoveCaret(layout().Step(_editor.caret(), direction), event.shift);
        }
    };
    Edit([&] {
        switch (event.key) {
        case Key::Left: return step(-1);
        case Key::Right: return step(1);
        case Key::Home: return _editor.MoveCaret(0, event.shift);
        case Key::End: return _editor.MoveCaret(text().size(), event.shift);
        case Key::Backspace: return _editor.Erase(-1);
        case Key::Delete: return _editor.Erase(1);
        case Key::A: return _editor.SelectAll();
        case Key::X: return _editor.Insert("");
        case Key::V: return _editor.Insert(Display::Clipboard());
        default: return;
        }
    });
}

void InputField::OnPress(Vec2 point) {
    // Cleared first, because PointCaret ignores a point while there is unfinished text.
    _composition.clear();
    PointCaret(point, false);
    Focus();
}

void InputField::OnDrag(Vec2 point) {
    PointCaret(point, true);
}

void InputField::PointCaret(Vec2 point, bool selecting) {
    // In both cases the layout shows characters that the editor does not have, so an offset in it
    // would be wrong.
    if (text().empty() || !_composition.empty())
        return;
    const float left = TextLeft(widget().Padded(widget().size()));
    _editor.MoveCaret(layout().OffsetAt((point.x - left) / _fontSize), selecting);
}

Extent InputField::MeasureWidth() {
    return {leastWidth * _fontSize, preferredWidth * _fontSize};
}

Extent InputField::MeasureHeight(float) {
    const float height = TextLayout::lineHeight * _fontSize - widget().Padded(Vec2(0)).size().y;
    return {height, height};
}

const TextLayout& InputField::layout() {
    // The unfinished part goes in at the caret, which is a byte offset into the text. The layout
    // is rebuilt just when the resulting string differs; the font size plays no part, as lengths
    // are in ems.
    std::string shown = std::string(text()).insert(_editor.caret(), _composition);
    if (shown.empty())
        shown = Unicode::SingleLine(_placeholder);
    if (!_layout || shown != _shown) {
        _shown = std::move(shown);
        _layout = std::make_shared<TextLayout>(_shown, TextLayout::Options{});
    }
    return *_layout;
}

float InputField::CaretX() {
    // An empty field has its caret where typing would start: at the placeholder's right end when
    // mirrored, else at its left.
    if (text().empty() && _composition.empty())
        return widget().mirrored() ? layout().size().x * _fontSize : 0;
    return layout().CaretX(_editor.caret() + _composition.size()) * _fontSize;
}

float InputField::TextLeft(const Rect& area) {
    // Text that fits starts at the left, or ends at the right when mirrored: 60 wide in an area of
    // 100, the excess is -40 and the text starts 40 in.
    const float excess = layout().size().x * _fontSize - area.size().x;
    if (excess <= 0)
        return widget().mirrored() ? area.min.x - excess : area.min.x;
    const float caret = CaretX();
    // Scrolls no further than the caret needs. With an area of 100, text of 250 and the caret at
    // 180, a scroll of 0 becomes 80; it then stays at 80 until the caret leaves the range 80 to
    // 180.
    _scroll = std::clamp(std::min(std::max(_scroll, caret - area.size().x), caret), 0.f, excess);
    return area.min.x - _scroll;
}

Rect InputField::caretOnScreen() {
    const Rect area = widget().Padded(widget().size());
    const Vec2 top{TextLeft(area) + CaretX(), area.min.y};
    return widget().toScreen().Bounds(Rect::FromSize(top, {caretWidth, area.size().y}));
}

void InputField::Prepare(DrawState& state) {
    Control::Prepare(state);
    // Set at each draw, so the look follows the focus without a call when the focus moves.
    object().Get<Image>()->SetOverride(focused() ? _focusedSprite : nullptr);
}

void InputField::DrawOverChildren(const DrawState& state) {
    const Rect area = widget().Padded(state.size);
    const float height = TextLayout::lineHeight * _fontSize;
    // TextLeft goes through layout(), which brings the cached string and layout up to date before
    // they are used directly below.
    const Affine line = state.transform * Affine{.origin = {TextLeft(area), area.center().y - height / 2}};
    const auto fill = [&](const Rect& box, Color color) {
        state.list.Fill(line, box, color.WithAlpha(color.a * state.alpha));
    };
    // Wider than the text area by a caret on each side, so that a caret at either end is not cut
    // off.
    state.list.PushClip(
        state.transform.Bounds({{area.min.x - caretWidth, 0}, {area.max.x + caretWidth, state.size.y}}));

    if (!_composition.empty()) {
        for (const Vec2 span : layout().Spans(_editor.caret(), _editor.caret() + _composition.size()))
            fill({{span[0] * _fontSize, height - caretWidth}, {span[1] * _fontSize, height}}, _textColor);
    } else if (focused() && _editor.hasSelection()) {
        for (const Vec2 span : layout().Spans(_editor.selectionStart(), _editor.selectionEnd()))
            fill({{span[0] * _fontSize, 0}, {span[1] * _fontSize, height}}, selectionColor);
    }

    const bool hinting = text().empty() && _composition.empty();
    if (!_shown.empty())
        _picture.Draw(state.list, _layout, {.fontSize = _fontSize, .color = _textColor, .pixelScale = state.pixelScale},
                      line, state.alpha * (hinting ? placeholderOpacity : 1));
    // The caret shows in the first half of each period, up to 0.53 after the last activity, so it
    // stays visible during steady typing.
    if (focused() && std::fmod(Time::sinceLaunch() - _lastActivity, blinkPeriod) < blinkPeriod / 2)
        fill(Rect::FromSize({CaretX() - caretWidth / 2, 0}, {caretWidth, height}), _textColor);
    state.list.PopClip();
}

} // namespace Engine
