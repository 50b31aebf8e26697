#pragma once

#include "engine/core/Math.h"

namespace Velmor::Tarrowind {

/// How far the edges of the view may get from the home grid's origin, in world units.
struct CameraBounds {
    float right = 91.2f;
    float left = 97.5f;
    float up = 57.5f;
    float down = 36;

    /// The zoom, lowered where a view of that size would not fit. The width has the last word.
    float LimitZoom(float zoom, float aspect) const;
    /// The nearest centre, relative to the origin, at which the view is inside. Left and down have the last word.
    Engine::Vec2 LimitCentre(Engine::Vec2 centre, float zoom, float aspect) const;
};

} // namespace Velmor::Tarrowind
