#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// Works out the boxes of one widget's children: widths first, then the heights that those widths need.
/// Widgets remember the results until they are invalidated.
class Layout {
public:
    static Extent Width(Widget& widget);
    static Extent Height(Widget& widget, float width);
    /// Gives the widget its box, and lays out what is inside it if anything has changed.
    static void Place(Widget& widget, const Rect& rect, bool parentMirrored);
    /// Places a hidden child as though it were its parent's only one.
    static void PlaceHidden(Widget& child, Widget& parent);

private:
    /// Where a child starts along one axis, and how long it is.
    struct Span {
        float start = 0;
        float length = 0;
    };
    struct GridShape {
        Vec2 cell;
        Vec2i count;
    };

    explicit Layout(Widget& widget);

    /// Axis 0 is x. `width` is the widget's, and is needed only for axis 1.
    static Extent Measure(Widget& widget, int axis, float width);
    static Extent Need(Widget& child, int axis, float width);
    static Span Fit(Widget& child, int axis, float width, Span room, Align align);
    static Span Anchor(Widget& child, int axis, float width, float parentLength);

    Extent MeasureContent(int axis, float width) const;
    void Arrange(Vec2 size) const;
    void PlaceChild(Widget& child, Span x, Span y) const;
    void PlaceFloating(Widget& child) const;

    Span Inside(int axis, float length) const;
    bool FlowsAlong(int axis) const;
    Align Alignment(const Widget& child, int axis) const;
    /// The spans of the children in the flow. `columns` are their spans along x, needed only for axis 1.
    std::vector<Span> Spans(int axis, Span room, std::span<const Span> columns) const;
    std::vector<Span> Line(int axis, Span room, std::span<const Span> columns) const;
    std::vector<Span> Cells(int axis, Span room, std::span<const Span> columns, float gridWidth) const;
    GridShape Grid(float width) const;

    Widget& _widget;
    const Arrangement& _rules;
    std::vector<Widget*> _flowing;
};

} // namespace Engine
