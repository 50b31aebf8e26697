#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// One line of valid UTF-8 with a caret and a selection. Places are byte offsets.
class LineEditor {
public:
    /// In UTF-16 units; 0 is no limit. It holds back what is inserted, never a text that is set whole.
    int limit = 0;

    const std::string& text() const { return _text; }
    /// Puts the caret at the end.
    void SetText(std::string_view text);

    size_t caret() const { return _caret; }
    size_t selectionStart() const { return std::min(_caret, _anchor); }
    size_t selectionEnd() const { return std::max(_caret, _anchor); }
    bool hasSelection() const { return _caret != _anchor; }
    std::string selection() const { return _text.substr(selectionStart(), selectionEnd() - selectionStart()); }

    void MoveCaret(size_t offset, bool selecting);
    void SelectAll();
    /// Replaces the selection with as much of the text as the limit allows.
    void Insert(std::string_view text);
    /// Removes the selection, or else the character before (-1) or after (1) the caret.
    void Erase(int direction);

private:
    std::string _text;
    size_t _caret = 0;
    size_t _anchor = 0;
};

} // namespace Engine
