/*
 * Edits a single line of UTF-8 text with a caret and an anchor, both byte offsets, between which
 * the selection lies. Typing and erasing both go through `Insert`, which replaces the selection.
 */
#include "engine/text/LineEditor.h"

#include "engine/text/Unicode.h"

#include <glib.h>

namespace Engine {

void LineEditor::SetText(std::string_view text) {
    _text = Unicode::SingleLine(text);
    MoveCaret(_text.size(), false);
}

void LineEditor::MoveCaret(size_t offset, bool selecting) {
    _caret = std::min(offset, _text.size());
    if (!selecting)
        _anchor = _caret;
}

void LineEditor::SelectAll() {
    _anchor = 0;
    _caret = _text.size();
}

void LineEditor::Insert(std::string_view text) {
    std::string addition = Unicode::SingleLine(text);
    const size_t start = selectionStart();
    _text.erase(start, selectionEnd() - start);
    if (limit > 0) {
        // Measured after the selection is gone, so replaced text frees its room. Room can be
        // negative, as `SetText` applies no limit.
        const int room = limit - static_cast<int>(Unicode::Utf16Length(_text));
        addition = Unicode::Utf16Prefix(addition, std::max(room, 0));
    }
    _text.insert(start, addition);
    MoveCaret(start + addition.size(), false);
}

void LineEditor::Erase(int direction) {
    const bool atEdge = _caret == (direction < 0 ? 0 : _text.size());
    // Selects one code point beside the caret for `Insert` to remove: in "añb" with the caret at
    // 3, backwards puts the anchor at 1.
    if (!hasSelection() && !atEdge)
        _anchor = g_utf8_offset_to_pointer(_text.c_str() + _caret, direction) - _text.c_str();
    Insert("");
}

} // namespace Engine
