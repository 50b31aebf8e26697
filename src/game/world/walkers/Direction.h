#pragma once

#include "engine/core/Math.h"

#include <boost/describe/enum.hpp>

namespace Velmor::Tarrowind {

/// A facing on the screen. The names end the names of animation states.
BOOST_DEFINE_ENUM_CLASS(Direction, Up, Down, Right, Left, UpRight, UpLeft, DownLeft, DownRight)

/// By sectors of 45 degrees, counter-clockwise from the x axis; each includes its lower bound.
Direction DirectionAt(float degrees);
/// No way at all faces right.
Direction DirectionOf(Engine::Vec2 way);

} // namespace Velmor::Tarrowind
