/*
 * Measures widgets from their contents and places their children. Widths come first throughout,
 * because a height is asked for at a known width. Width and Height cache their results in the
 * widget, and Measure combines children, elements and limits. Place stores a box and, if its size
 * or mirroring changed, arranges the children, which places them in turn. Flowing children get one
 * span per axis, in child order; anchored ones are placed apart. Spans run from left to right
 * until PlaceChild mirrors them.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Element.h"

namespace Engine {
namespace {

constexpr int x = 0;
constexpr int y = 1;
// Stands in for the width of a grid while that width is itself being measured.
constexpr float unlimited = std::numeric_limits<float>::max();

float Before(const Insets& insets, int axis) {
    return axis == x ? insets.left : insets.top;
}

float Both(const Insets& insets, int axis) {
    return axis == x ? insets.left + insets.right : insets.top + insets.bottom;
}

float Limited(float length, const Placement& placement, int axis) {
    // The minimum is applied last and wins over a smaller maximum: limits of 50 and 30 give 50.
    return std::max(std::min(length, placement.maxSize[axis]), placement.minSize[axis]);
}

float Share(Justify justify) {
    return justify == Justify::center ? 0.5f : justify == Justify::end ? 1.f : 0.f;
}

/// A length that is `weight` times a common level, within its own limits.
struct Claim {
    float weight, least, most;

    // With weight 2, least 10 and most 50, the levels 3, 20 and 30 give 10, 40 and 50. A weight of
    // 0 stays at its least.
    float At(float level) const { return std::max(least, std::min(level * weight, most)); }
};

/// The highest level at which the claims together stay within `length`.
float LevelFor(std::span<const Claim> claims, float length) {
    // The sum does not fall as the level rises, so halving the range closes in on the answer. The
    // lower end is a level known to fit, or 0 if even the least lengths are too long together.
    constexpr int halvings = 24;
    constexpr float lightestWeight = 0.05f;
    // A claim of weight 0.05 takes a length of 100 at level 2000, so that is where the range must
    // end.
    float low = 0, high = std::max(length, 0.f) / lightestWeight;
    for (int i = 0; i < halvings; ++i) {
        const float level = (low + high) / 2;
        float sum = 0;
        for (const Claim& claim : claims)
            sum += claim.At(level);
        (sum <= length ? low : high) = level;
    }
    return low;
}

} // namespace

Layout::Layout(Widget& widget) : _widget(widget), _rules(widget._arrangement) {
    for (Widget* child : widget.children())
        if (!child->_placement.anchor)
            _flowing.push_back(child);
}

Extent Layout::Width(Widget& widget) {
    if (!widget._width)
        widget._width = Measure(widget, x, 0);
    return *widget._width;
}

Extent Layout::Height(Widget& widget, float width) {
    // One height is remembered, together with the width it was measured at; asking at another
    // width measures again and replaces it.
    if (!widget._height || widget._heightsWidth != width) {
        widget._height = Measure(widget, y, width);
        widget._heightsWidth = width;
    }
    return *widget._height;
}

Extent Layout::Measure(Widget& widget, int axis, float width) {
    const Placement& placement = widget._placement;
    // A size of 0 or more is final: contents, elements and limits are not consulted. A negative
    // one means that it is to be measured.
    if (placement.size[axis] >= 0)
        return {placement.size[axis], placement.size[axis]};

    Extent extent = Layout(widget).MeasureContent(axis, width);
    // A scrolling widget can be shorter than its contents. Its elements and minimum size may still
    // raise the least length below.
    if (widget._scrolls[axis])
        extent.least = 0;
    for (Element* element : widget._elements) {
        const Extent own = axis == x ? element->MeasureWidth() : element->MeasureHeight(width);
        // Elements share the box with the children, so the largest demand counts and not the sum:
        // children of 80 and an element of 100 need 100.
        extent = {std::max(extent.least, own.least), std::max(extent.preferred, own.preferred)};
    }
    return {Limited(extent.least, placement, axis), Limited(extent.preferred, placement, axis)};
}

Extent Layout::Need(Widget& child, int axis, float width) {
    return axis == x ? Width(child) : Height(child, width);
}

Extent Layout::MeasureContent(int axis, float width) const {
    if (_flowing.empty())
        return {};
    const float padding = Both(_rules.padding, axis);
    const float gap = _rules.gap[axis];

    if (_rules.flow == Flow::grid) {
        const GridShape grid = Grid(axis == x ? unlimited : Inside(x, width).length);
        // Each cell brings a gap, which is one too many: three cells of 50 with gaps of 10 make
        // 180 - 10 = 170, plus the padding.
        const float whole = padding + (grid.cell[axis] + gap) * static_cast<float>(grid.count[axis]) - gap;
        // Such a grid can wrap into fewer columns or shrink them, so its least width is that of
        // one cell. Otherwise the columns are fixed and it cannot narrow.
        const bool narrows = axis == x && _rules.rows == 0 && (_rules.columns == 0 || _rules.cellSize.x < 0);
        return {narrows ? padding + grid.cell.x : whole, whole};
    }

    // Heights need each child's final width, so the columns are laid out first. For widths the
    // spans are mere placeholders, whose lengths Need ignores.
    const std::vector<Span> columns = axis == y ? Spans(x, Inside(x, width), {}) : std::vector<Span>(_flowing.size());
    Extent total;
    float growth = 0, lengthPerGrowth = 0;
    for (size_t i = 0; i < _flowing.size(); ++i) {
        const Placement& placement = _flowing[i]->_placement;
        const Extent need = Need(*_flowing[i], axis, columns[i].length);
        const float margin = Both(placement.margin, axis);
        // Across the flow the largest child decides; along it the lengths, margins and gaps add
        // up.
        if (!FlowsAlong(axis)) {
            total = {std::max(total.least, need.least + margin), std::max(total.preferred, need.preferred + margin)};
            continue;
        }
        const float spacing = margin + (i > 0 ? gap : 0);
        total.least += need.least + spacing;
        total.preferred += (placement.grow > 0 ? 0 : need.preferred) + spacing;
        if (placement.grow > 0) {
            growth += placement.grow;
            // Growing children share by weight, so the total must satisfy the most demanding one.
            // Weights 1 and 2 that prefer 100 and 120 need 100 and 60 per unit; at 100 the two
            // take 300, as 100 and 200.
            lengthPerGrowth = std::max(lengthPerGrowth, need.preferred / placement.grow);
        }
    }
    return {total.least + padding, total.preferred + growth * lengthPerGrowth + padding};
}

void Layout::Place(Widget& widget, const Rect& rect, bool parentMirrored) {
    const bool mirrored = parentMirrored && !widget._leftToRight;
    const bool unchanged = widget._arranged && rect.size() == widget._rect.size() && mirrored == widget._mirrored;
    widget._rect = rect;
    widget._inMirror = parentMirrored;
    // Children are placed relative to this widget, so a mere move leaves them valid. The new box
    // is already stored by now.
    if (unchanged)
        return;
    widget._mirrored = mirrored;
    widget._arranged = true;

    const Layout layout(widget);
    // Stored in the widget before arranging, since the placing of children reads it back from
    // there.
    Vec2& content = widget._contentSize;
    content = rect.size();
    // The order of the axes matters: the height of the contents is measured at the content width
    // settled in the first round. A scrolling axis grows with its contents but not below the
    // widget's own box.
    for (const int axis : {x, y})
        if (widget._scrolls[axis])
            content[axis] = std::max(content[axis], layout.MeasureContent(axis, content.x).preferred);
    layout.Arrange(content);
    // Elements are told last, when the children already have their boxes.
    for (Element* element : widget._elements)
        element->OnArranged(rect.size());
}

void Layout::PlaceHidden(Widget& child, Widget& parent) {
    Layout layout(parent);
    if (child._placement.anchor)
        return layout.PlaceFloating(child);
    // The child is fitted alone into the whole padded room, without regard to its siblings, whose
    // boxes stay as they are. This relies on the content size from the parent's last arrangement.
    const Vec2 size = parent._contentSize;
    const auto alignment = [&](int axis) {
        // There is no line to share here, so a growing child fills the room along the flow and any
        // other sits at its start.
        return layout.FlowsAlong(axis) ? (child._placement.grow > 0 ? Align::stretch : Align::start)
                                       : layout.Alignment(child, axis);
    };
    const Span across = Fit(child, x, 0, layout.Inside(x, size.x), alignment(x));
    layout.PlaceChild(child, across, Fit(child, y, across.length, layout.Inside(y, size.y), alignment(y)));
}

void Layout::Arrange(Vec2 size) const {
    // The rows need the columns' lengths to measure heights. Both lists follow the order of the
    // flowing children, so one index serves for all three.
    const std::vector<Span> columns = Spans(x, Inside(x, size.x), {});
    const std::vector<Span> rows = Spans(y, Inside(y, size.y), columns);
    for (size_t i = 0; i < _flowing.size(); ++i)
        PlaceChild(*_flowing[i], columns[i], rows[i]);
    for (Widget* child : _widget.children())
        if (child->_placement.anchor)
            PlaceFloating(*child);
}

void Layout::PlaceFloating(Widget& child) const {
    // Anchors refer to the whole content size; the parent's padding does not count.
    const Span across = Anchor(child, x, 0, _widget._contentSize.x);
    PlaceChild(child, across, Anchor(child, y, across.length, _widget._contentSize.y));
}

void Layout::PlaceChild(Widget& child, Span across, Span down) const {
    // In a content width of 300, a child 80 wide at 20 moves to 300 - 20 - 80 = 200.
    if (_widget._mirrored)
        across.start = _widget._contentSize.x - across.start - across.length;
    // On a grid of binary fractions a box keeps exactly its size when it moves, and so is not laid out again.
    constexpr float steps = 64;
    const auto snap = [](Vec2 lengths) { return glm::round(lengths * steps) / steps; };
    Place(child, Rect::FromSize(snap({across.start, down.start}), snap({across.length, down.length})),
          _widget._mirrored);
}

Layout::Span Layout::Inside(int axis, float length) const {
    // Padding greater than the length leaves an empty room, not a negative one.
    return {Before(_rules.padding, axis), std::max(length - Both(_rules.padding, axis), 0.f)};
}

bool Layout::FlowsAlong(int axis) const {
    return _rules.flow == (axis == x ? Flow::row : Flow::column);
}

Align Layout::Alignment(const Widget& child, int axis) const {
    const bool stack = _rules.flow == Flow::stack;
    const std::optional<Align> asked = child._placement.alignSelf ? child._placement.alignSelf : _rules.alignItems;
    // In a stack, a request other than stretch applies just sideways; downwards the choice falls
    // to the defaults below.
    if (asked && (!stack || axis == x || asked == Align::stretch))
        return *asked;
    // One element that keeps its size is enough to centre the widget instead of filling the
    // parent.
    if (stack)
        return std::ranges::any_of(child._elements, &Element::keepsSize) ? Align::center : Align::stretch;
    // A row centres its children, except those that scroll, which take the full height.
    return _rules.flow == Flow::row && !glm::any(child._scrolls) ? Align::center : Align::stretch;
}

Layout::Span Layout::Fit(Widget& child, int axis, float width, Span room, Align align) {
    const Placement& placement = child._placement;
    const float available = std::max(room.length - Both(placement.margin, axis), 0.f);
    float length = placement.size[axis];
    // A fixed size skips both the room and the limits. A measured one is cut to the room first and
    // limited afterwards, so a minimum size can still push it past the room.
    if (length < 0) {
        length = align == Align::stretch ? available : std::min(Need(child, axis, width).preferred, available);
        length = Limited(length, placement, axis);
    }
    // Stretch counts as centred here, which shows when a maximum holds the child back: 100 wide in
    // a room of 200, it starts at 50. A child longer than the room gives a negative remainder and,
    // if centred, hangs out equally on both sides.
    const float share = align == Align::start ? 0 : align == Align::end ? 1 : 0.5f;
    return {room.start + Before(placement.margin, axis) + (available - length) * share, length};
}

Layout::Span Layout::Anchor(Widget& child, int axis, float width, float parentLength) {
    const Placement& placement = child._placement;
    const float from = placement.anchor->min[axis], to = placement.anchor->max[axis];
    // Two different anchor edges make a room to fill: 0.25 and 0.75 of a parent 400 long give a
    // start of 100 and a length of 200.
    if (from != to)
        return Fit(child, axis, width, {from * parentLength, (to - from) * parentLength}, Align::stretch);

    const float available = parentLength - Both(placement.margin, axis);
    // A pivot is how a widget hangs outside its parent, so the parent's size is no limit then.
    const float length = placement.pivot || available <= 0
                             ? Need(child, axis, width).preferred
                             : Fit(child, axis, width, {0, parentLength}, Align::start).length;
    // Without a pivot, a widget anchored to an edge is held by that same edge, and elsewhere by
    // its middle. At anchor 1 in a parent of 300, a length of 80 without margins starts at 300 -
    // 80 = 220.
    const float grip = placement.pivot ? (*placement.pivot)[axis] : from == 0 || from == 1 ? from : 0.5f;
    return {Before(placement.margin, axis) + available * from - length * grip, length};
}

std::vector<Layout::Span> Layout::Spans(int axis, Span room, std::span<const Span> columns) const {
    if (_flowing.empty())
        return {};
    if (FlowsAlong(axis))
        return Line(axis, room, columns);
    // The grid's column count depends on its width, but for rows the room is vertical, so the
    // width is taken from the stored content size. It must be up to date by then.
    if (_rules.flow == Flow::grid)
        return Cells(axis, room, columns, axis == x ? room.length : Inside(x, _widget._contentSize.x).length);

    std::vector<Span> spans;
    for (size_t i = 0; i < _flowing.size(); ++i)
        spans.push_back(
            Fit(*_flowing[i], axis, axis == y ? columns[i].length : 0, room, Alignment(*_flowing[i], axis)));
    return spans;
}

std::vector<Layout::Span> Layout::Line(int axis, Span room, std::span<const Span> columns) const {
    const float gaps = static_cast<float>(_flowing.size() - 1);
    // Gaps come off here and margins in the loop, which leaves what the children themselves can
    // share.
    float length = room.length - _rules.gap[axis] * gaps;

    // With room to spare, those that grow share it. Without, the longest of the others give way first.
    std::vector<Claim> roomy, tight;
    float wanted = 0;
    for (size_t i = 0; i < _flowing.size(); ++i) {
        const Placement& placement = _flowing[i]->_placement;
        const Extent need = Need(*_flowing[i], axis, axis == y ? columns[i].length : 0);
        const float basis = placement.grow > 0 ? need.least : need.preferred;
        // With the growth as weight, a child that does not grow has weight 0 and stays at its
        // preferred length.
        roomy.push_back({placement.grow, basis, placement.maxSize[axis]});
        // Equal weights make the level a common ceiling. Children that prefer 100, 40 and 30, with
        // small least lengths, fit into 120 at level 50: just the first is cut. A growing child is
        // held at its least length.
        tight.push_back({1, need.least, basis});
        wanted += basis;
        length -= Both(placement.margin, axis);
    }
    // A box rounded by PlaceChild can be slightly shorter than what was measured, and that must
    // not count as a lack of room.
    constexpr float roundingError = 0.02f;
    const std::vector<Claim>& claims = wanted <= length + roundingError ? roomy : tight;
    const bool flexible = std::ranges::any_of(claims, [](const Claim& claim) { return claim.weight > 0; });
    const float level = flexible ? LevelFor(claims, length) : 0;

    float spare = length;
    for (const Claim& claim : claims)
        spare -= claim.At(level);
    // Negative when even the least lengths do not fit; the line then begins at the start of the
    // room and runs past its end.
    spare = std::max(spare, 0.f);
    // A spare 60 among three children adds 30 to each of the two gaps. A single child has no gap
    // to widen, so the test also prevents a division by zero.
    const float gap = _rules.gap[axis] + (_rules.justify == Justify::between && gaps > 0 ? spare / gaps : 0);

    std::vector<Span> spans;
    float next = room.start + spare * Share(_rules.justify);
    for (size_t i = 0; i < claims.size(); ++i) {
        const Insets& margin = _flowing[i]->_placement.margin;
        spans.push_back({next + Before(margin, axis), claims[i].At(level)});
        next += spans.back().length + Both(margin, axis) + gap;
    }
    return spans;
}

Layout::GridShape Layout::Grid(float width) const {
    const int items = static_cast<int>(_flowing.size());
    // Divides rounding up: 7 items at 3 to a line need (7 + 2) / 3 = 3 lines.
    const auto toHold = [items](int perLine) { return (items + perLine - 1) / perLine; };
    GridShape grid{.cell = _rules.cellSize};

    // Adding a gap to the width evens out the one counted with each column: 320 with three columns
    // and gaps of 10 gives 330 / 3 - 10 = 100. While the width is unknown, the widest child
    // decides instead.
    if (_rules.cellSize.x < 0 && _rules.columns > 0 && width != unlimited)
        grid.cell.x = std::max((width + _rules.gap.x) / static_cast<float>(_rules.columns) - _rules.gap.x, 0.f);
    else if (_rules.cellSize.x < 0)
        for (Widget* child : _flowing)
            grid.cell.x = std::max(grid.cell.x, Width(*child).preferred + Both(child->_placement.margin, x));
    if (_rules.cellSize.y < 0) {
        for (Widget* child : _flowing) {
            // A child may be narrower than its cell, and its height has to be measured at the
            // width it will really get. The cell's width must be settled before this.
            const float childWidth = Fit(*child, x, 0, {0, grid.cell.x}, Alignment(*child, x)).length;
            grid.cell.y =
                std::max(grid.cell.y, Height(*child, childWidth).preferred + Both(child->_placement.margin, y));
        }
    }

    if (_rules.rows > 0) {
        // With fixed rows the columns follow from the number of items, and a set number of columns
        // is ignored.
        grid.count = {toHold(_rules.rows), _rules.rows};
    } else {
        constexpr float roundingError = 0.1f;
        // A width of 320 holds cells of 100 with gaps of 10: 330.1 / 110 is just over 3. The small
        // addition keeps rounding from losing the last column, and the lower bound of 1 avoids
        // dividing by zero. An unlimited width is clamped to one column per item.
        const float fitting = (width + _rules.gap.x + roundingError) / std::max(grid.cell.x + _rules.gap.x, 1.f);
        grid.count.x =
            _rules.columns > 0 ? _rules.columns : static_cast<int>(std::clamp(fitting, 1.f, static_cast<float>(items)));
        grid.count.y = toHold(grid.count.x);
    }
    return grid;
}

std::vector<Layout::Span> Layout::Cells(int axis, Span room, std::span<const Span> columns, float gridWidth) const {
    const GridShape grid = Grid(gridWidth);
    const float pitch = grid.cell[axis] + _rules.gap[axis];
    const float spare = std::max(room.length + _rules.gap[axis] - pitch * static_cast<float>(grid.count[axis]), 0.f);
    // Justifying moves the grid as a whole, sideways; its rows begin at the top.
    const float start = room.start + (axis == x ? spare * Share(_rules.justify) : 0);
    const int fillsAlong = _rules.rows > 0 ? y : x;

    std::vector<Span> spans;
    for (int i = 0; i < static_cast<int>(_flowing.size()); ++i) {
        // The filling axis takes the remainder and the other the quotient. With 3 columns, item 4
        // is in column 1 and row 1; with 2 rows, item 3 is in row 1 and column 1.
        const int place = axis == fillsAlong ? i % grid.count[fillsAlong] : i / grid.count[fillsAlong];
        const Span cell{start + pitch * static_cast<float>(place), grid.cell[axis]};
        // The cell serves as the child's room, so margins, limits and alignment work inside it as
        // they do elsewhere.
        spans.push_back(
            Fit(*_flowing[i], axis, axis == y ? columns[i].length : 0, cell, Alignment(*_flowing[i], axis)));
    }
    return spans;
}

} // namespace Engine
