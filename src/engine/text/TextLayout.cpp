/*
 * Shapes a text once with Pango and then answers questions about its size, its outlines and its
 * caret places. The constructor does all the shaping and records the width and ink box of each
 * line; the other methods read those records or ask the Pango layout that is kept. Pango works at
 * one fixed size, so results pass through Ems on the way out and lengths pass through Units on the
 * way in. Byte offsets refer to the text after Unicode::Repair, which equals the given text when
 * that was valid.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Fonts.h"
#include "engine/text/Unicode.h"

#include <pango/pangocairo.h>

namespace Engine {
namespace {

/// Everything is shaped at one size, so only one instance of each font is ever loaded.
constexpr int pixelsPerEm = 32;
// PANGO_SCALE is 1024 units to a pixel, so an em is 32 * 1024 = 32768 units.
constexpr float unitsPerEm = pixelsPerEm * PANGO_SCALE;
/// Keeps lengths within Pango's integers.
constexpr float widestLine = 10000;

/// The fonts' own line metrics leave room for stacked marks, and differ by script. These centre the capitals instead.
constexpr float capitalHeight = 0.714f;
// This is (1.25 + 0.714) / 2 = 0.982 ems from the top. Capitals then reach from 0.268 to 0.982,
// which leaves 0.268 above and below them.
constexpr float firstBaseline = (TextLayout::lineHeight + capitalHeight) / 2;
// The distance between baselines once any line runs right to left, in place of the usual 1.25.
constexpr float arabicPitch = 1.5f;

int64_t layoutsMade = 0;

float Ems(int units) {
    return static_cast<float>(units) / unitsPerEm;
}

// The clamp has to come before the cast, because converting a float that int cannot hold is
// undefined. At the limit, 10000 ems make 327,680,000 units, which fits.
int Units(float ems) {
    return static_cast<int>(std::clamp(ems, -widestLine, widestLine) * unitsPerEm);
}

// The line still belongs to the layout, so callers must not free it.
PangoLayoutLine* LineOf(const std::shared_ptr<PangoLayout>& layout, size_t index = 0) {
    return pango_layout_get_line_readonly(layout.get(), static_cast<int>(index));
}

// Pango reports a place as the byte where a character starts plus a number of characters to go
// past. This makes one byte offset of the two: offset 2 and one character of two bytes give 4.
size_t Skip(const std::shared_ptr<PangoLayout>& layout, int offset, int characters) {
    const char* text = pango_layout_get_text(layout.get());
    return g_utf8_offset_to_pointer(text + offset, characters) - text;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const Options& options)
    : _layout(pango_layout_new(Fonts::Context()), g_object_unref) {
    ++layoutsMade;
    PangoFontDescription* font = pango_font_description_new();
    // The static variant keeps the pointer without copying, so the family names must outlive the
    // description.
    pango_font_description_set_family_static(font, Fonts::families);
    pango_font_description_set_weight(font, options.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is in device units, so the em stays at 32 pixels whatever resolution the
    // font map assumes.
    pango_font_description_set_absolute_size(font, unitsPerEm);
    pango_layout_set_font_description(_layout.get(), font);
    // The layout has made its own copy by now.
    pango_font_description_free(font);

    if (options.width > 0) {
        pango_layout_set_width(_layout.get(), Units(options.width));
        // Breaks between words, and inside a word only where it is too wide for a line by itself.
        // `splitsWord` reports the second case.
        pango_layout_set_wrap(_layout.get(), PANGO_WRAP_WORD_CHAR);
        if (options.lines > 0) {
            pango_layout_set_ellipsize(_layout.get(), PANGO_ELLIPSIZE_END);
            // Pango reads a negative height as a number of lines per paragraph, and a positive one
            // as a length.
            pango_layout_set_height(_layout.get(), -options.lines);
        }
    }
    // Pango copies the text, so the temporary may go. The -1 makes it read up to the terminating
    // NUL, and Repair has replaced any NUL inside the text that would cut it short.
    pango_layout_set_text(_layout.get(), Unicode::Repair(text).c_str(), -1);

    for (const GSList* link = pango_layout_get_lines_readonly(_layout.get()); link; link = link->next) {
        auto* line = static_cast<PangoLayoutLine*>(link->data);
        PangoRectangle ink, logical;
        pango_layout_line_get_extents(line, &ink, &logical);
        _lines.push_back(
            {Ems(logical.width), Rect::FromSize({Ems(ink.x), Ems(ink.y)}, {Ems(ink.width), Ems(ink.height)})});
        _size.x = std::max(_size.x, _lines.back().width);
        // One such line is enough to widen the pitch of the whole text, so the height can only be
        // worked out after the loop.
        if (line->resolved_dir == PANGO_DIRECTION_RTL)
            _pitch = arabicPitch;
    }
    // Pango gives even an empty text one line, so the subtraction cannot wrap. Three lines at the
    // usual pitch are 1.25 + 2 * 1.25 = 3.75 high.
    _size.y = lineHeight + _pitch * static_cast<float>(_lines.size() - 1);
}

int64_t TextLayout::count() {
    return layoutsMade;
}

int TextLayout::LinesWithin(float height) const {
    // The first line counts even when the height is too small for it. A height of 3 at pitch 1.25
    // gives 1 + int(1.75 / 1.25) = 2.
    return 1 + static_cast<int>(std::max(0.f, height - lineHeight) / _pitch);
}

bool TextLayout::ellipsized() const {
    return pango_layout_is_ellipsized(_layout.get());
}

bool TextLayout::splitsWord() const {
    const char* text = pango_layout_get_text(_layout.get());
    const PangoLogAttr* places = pango_layout_get_log_attrs_readonly(_layout.get(), nullptr);
    // A line that starts where Pango allows no break must have cut a word. The attributes are
    // indexed by character, so the line's byte index is converted first.
    for (size_t i = 1; i < _lines.size(); ++i)
        if (!places[g_utf8_pointer_to_offset(text, text + LineOf(_layout, i)->start_index)].is_line_break)
            return true;
    return false;
}

bool TextLayout::lacksGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(_layout.get()) > 0;
}

Vec2 TextLayout::Baseline(size_t line, float align) const {
    return {(_size.x - _lines[line].width) * align, firstBaseline + _pitch * static_cast<float>(line)};
}

Rect TextLayout::InkBounds(float align) const {
    // Starting from the layout's own box means that ink can only enlarge the result. The ink boxes
    // are relative to the baseline, so each is moved to its line.
    Rect bounds{Vec2(0), _size};
    for (size_t i = 0; i < _lines.size(); ++i) {
        bounds.min = glm::min(bounds.min, Baseline(i, align) + _lines[i].ink.min);
        bounds.max = glm::max(bounds.max, Baseline(i, align) + _lines[i].ink.max);
    }
    return bounds;
}

void TextLayout::Trace(cairo_t* cairo, float align) const {
    cairo_save(cairo);
    // Pango draws 32 pixels to the em, so this shrinks its outlines to ems, and each start is
    // multiplied by 32 to make up for it.
    cairo_scale(cairo, 1.0 / pixelsPerEm, 1.0 / pixelsPerEm);
    for (size_t i = 0; i < _lines.size(); ++i) {
        const Vec2 start = Baseline(i, align) * static_cast<float>(pixelsPerEm);
        cairo_move_to(cairo, start.x, start.y);
        pango_cairo_layout_line_path(cairo, LineOf(_layout, i));
    }
    // Restores the matrix only; the path is no part of cairo's saved state, so the outlines stay
    // for the caller.
    cairo_restore(cairo);
}

float TextLayout::CaretX(size_t offset) const {
    PangoRectangle caret;
    pango_layout_get_cursor_pos(_layout.get(), static_cast<int>(offset), &caret, nullptr);
    return Ems(caret.x);
}

size_t TextLayout::OffsetAt(float x) const {
    PangoLayoutLine* line = LineOf(_layout);
    // The end of a right-to-left line is on its left. The line's length serves as an offset
    // because the first line starts at byte 0.
    const bool pastEnd = line->resolved_dir == PANGO_DIRECTION_RTL ? x <= 0 : x >= _size.x;
    if (pastEnd)
        return line->length;
    int offset = 0, trailing = 0;
    pango_layout_line_x_to_index(line, Units(x), &offset, &trailing);
    return Skip(_layout, offset, trailing);
}

size_t TextLayout::Step(size_t offset, int direction) const {
    int next = 0, trailing = 0;
    pango_layout_move_cursor_visually(_layout.get(), true, static_cast<int>(offset), 0, direction, &next, &trailing);
    // Pango signals a step past the start with a negative index and one past the end with
    // G_MAXINT; the caret then stays put.
    const bool offTheEnd = next < 0 || next == G_MAXINT;
    return offTheEnd ? offset : Skip(_layout, next, trailing);
}

std::vector<Vec2> TextLayout::Spans(size_t from, size_t to) const {
    int* ends = nullptr;
    int count = 0;
    pango_layout_line_get_x_ranges(LineOf(_layout), static_cast<int>(from), static_cast<int>(to), &ends, &count);
    // Pango returns pairs of left and right ends. A range in text of mixed direction may cover
    // several separate stretches.
    std::vector<Vec2> spans;
    for (int i = 0; i < count; ++i)
        spans.emplace_back(Ems(ends[2 * i]), Ems(ends[2 * i + 1]));
    // Pango allocates the array and leaves it to the caller to free.
    g_free(ends);
    return spans;
}

} // namespace Engine
