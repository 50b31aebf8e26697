#pragma once

#include "engine/ui/Anchors.h"

#include <boost/describe/enum.hpp>

#include <limits>
#include <optional>

namespace Engine {

/// As a width or a height: whatever the content needs.
inline constexpr float automatic = -1;

BOOST_DEFINE_ENUM_CLASS(Flow, stack, row, column, grid)
BOOST_DEFINE_ENUM_CLASS(Align, start, center, end, stretch)
BOOST_DEFINE_ENUM_CLASS(Justify, start, center, end, between)

/// What a widget asks of its parent. Left and right are those of a left-to-right language.
struct Placement {
    /// With anchors it floats: it leaves the parent's flow, ignores its padding and adds nothing to its size.
    std::optional<Anchors> anchor;
    /// The point that it turns and scales about (its centre when absent), and that sits on its anchor.
    std::optional<Vec2> pivot;
    Insets margin;
    Vec2 size{automatic};
    Vec2 minSize{0};
    Vec2 maxSize{std::numeric_limits<float>::max()};
    /// Its share of the length that the others in a row or column leave.
    float grow = 0;
    std::optional<Align> alignSelf;
};

/// How a widget lays out its children.
struct Arrangement {
    Flow flow = Flow::stack;
    Insets padding;
    Vec2 gap{0};
    /// Across the flow. When absent, rows centre and columns stretch.
    std::optional<Align> alignItems;
    /// Along the flow; for a grid, sideways.
    Justify justify = Justify::start;
    /// A grid's cells; the largest child decides what is `automatic`.
    Vec2 cellSize{automatic};
    /// With `rows` a grid fills column by column; with neither it has as many columns as fit.
    int columns = 0;
    int rows = 0;
};

/// The length that something would like along one axis, and the least that it can do with.
struct Extent {
    float least = 0;
    float preferred = 0;
};

} // namespace Engine
