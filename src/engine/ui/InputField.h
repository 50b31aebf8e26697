#pragma once

#include "engine/input/InputEvent.h"
#include "engine/text/LineEditor.h"
#include "engine/text/TextPicture.h"
#include "engine/ui/Control.h"

namespace Engine {

struct Sprite;

/// One line of text that the player edits, drawn inside the widget's padding.
/// See "engine/text/Unicode.h" for trimming and measuring what was typed.
class InputField final : public Control {
public:
    const std::string& text() const { return _editor.text(); }
    /// Kept whole, however long: the limit holds back only what the player types or pastes. Raises
    /// `onValueChanged` when the text changes.
    void SetText(std::string_view text);

    const std::string& placeholder() const { return _placeholder; }
    /// Shown as it stands while the field is empty; the attribute is translated.
    void SetPlaceholder(std::string_view text);

    /// In UTF-16 units; 0 is no limit. A longer text leaves no room to type until enough of it is erased.
    int limit() const { return _editor.limit; }
    void SetLimit(int limit) { _editor.limit = limit; }

    bool focused() const;
    void Focus();

    Event<const std::string&> onValueChanged;
    /// The enter key.
    Event<> onSubmit;

    void Describe(Fields& fields) override;

private:
    friend class Interface;

    void OnAttach() override;
    void OnLoaded() override { OnLanguageChanged(); }
    void OnLanguageChanged() override;
    Extent MeasureWidth() override;
    Extent MeasureHeight(float width) override;
    bool keepsSize() const override { return true; }
    void Prepare(DrawState& state) override;
    void DrawOverChildren(const DrawState& state) override;
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    bool keepsDrag() const override { return true; }

    void Handle(const KeyEvent& event);
    void Handle(const TextEvent& event);
    void OnFocusLost() { _composition.clear(); }
    void Edit(const std::function<void()>& change);
    void PointCaret(Vec2 point, bool selecting);
    /// The text with the input method's unfinished part at the caret, or the placeholder.
    const TextLayout& layout();
    /// Where the text starts, scrolled to keep the caret in view.
    float TextLeft(const Rect& area);
    float CaretX();
    Rect caretOnScreen();

    LineEditor _editor;
    std::string _composition;
    std::string _placeholder;
    std::optional<std::string> _englishPlaceholder;
    float _fontSize = 22;
    Color _textColor = Colors::black;
    const Sprite* _focusedSprite = nullptr;

    std::string _shown;
    std::shared_ptr<const TextLayout> _layout;
    TextPicture _picture;
    float _scroll = 0;
    double _lastActivity = 0;
};

} // namespace Engine
