#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <vector>

using PangoLayout = struct _PangoLayout;
using cairo_t = struct _cairo;

namespace Engine {

/// A text shaped, ordered and broken into lines; it never changes. Lengths are in ems, so one layout serves every font
/// size. Places in the text are byte offsets.
class TextLayout {
public:
    /// The height of a text of one line.
    static constexpr float lineHeight = 1.25f;

    struct Options {
        bool bold = true;
        /// Lines break at this width; 0 breaks them only where the text says so.
        float width = 0;
        /// With a width: what does not fit in so many lines of a paragraph gives way to an ellipsis. 0 is no limit.
        int lines = 0;
    };

    /// The text is never read as markup, and may be invalid UTF-8.
    TextLayout(std::string_view text, const Options& options);

    /// How many layouts this process has made.
    static int64_t count();

    Vec2 size() const { return _size; }
    int LinesWithin(float height) const;
    bool ellipsized() const;
    /// Whether some line ends inside a word.
    bool splitsWord() const;
    bool lacksGlyphs() const;

    /// `align` places each line within the widest: 0 is left, 1 is right.
    Rect InkBounds(float align) const;
    /// Adds the outlines of the glyphs to the path.
    void Trace(cairo_t* cairo, float align) const;

    // These four are for texts of one line.
    float CaretX(size_t offset) const;
    size_t OffsetAt(float x) const;
    /// Where the caret goes on a step to the left (-1) or the right (1).
    size_t Step(size_t offset, int direction) const;
    /// The left and right ends of each stretch that a range covers.
    std::vector<Vec2> Spans(size_t from, size_t to) const;

private:
    struct Line {
        float width;
        Rect ink;
    };

    Vec2 Baseline(size_t line, float align) const;

    std::shared_ptr<PangoLayout> _layout;
    std::vector<Line> _lines;
    Vec2 _size{0};
    float _pitch = lineHeight;
};

} // namespace Engine
