#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace Engine {

/// What a widget holds on to, as fractions of its parent from the top left. It stretches on an axis where they differ.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchors At(Vec2 point) { return {point, point}; }
    static Anchors Fill() { return {Vec2(0), Vec2(1)}; }

    bool operator==(const Anchors&) const = default;
};

/// A name such as "top-right", "fill" or "fill-bottom"; "x y"; or "left top right bottom".
void Parse(std::string_view text, Anchors& value);

} // namespace Engine
