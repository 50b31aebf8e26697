/*
 * Fits a view, given as centre, half height and aspect, into the bounds; LimitCentre expects a
 * zoom that LimitZoom has already lowered, as a larger view cannot clear opposite edges.
 */
#include "game/world/camera/CameraBounds.h"

namespace Velmor::Tarrowind {

using Engine::Vec2;

float CameraBounds::LimitZoom(float zoom, float aspect) const {
    const float height = 2 * zoom;
    if (height * aspect > right + left)
        return (right + left) / aspect / 2;
    return std::min(height, up + down) / 2;
}

Vec2 CameraBounds::LimitCentre(Vec2 centre, float zoom, float aspect) const {
    const Vec2 half(zoom * aspect, zoom);
    return glm::max(glm::min(centre, Vec2(right, up) - half), half - Vec2(left, down));
}

} // namespace Velmor::Tarrowind
