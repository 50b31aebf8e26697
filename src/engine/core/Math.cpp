/*
 * Builds and inverts plane transforms, and boxes the rectangles they map.
 */
#include "engine/core/Math.h"

namespace Engine {

Affine Affine::Of(Vec2 position, Vec2 scale, float degrees) {
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (determinant == 0)
        return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
    // The origin is still zero here, so the product applies the linear part alone; the result
    // sends the old origin back to zero.
    inverse.origin = -(inverse * origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = *this * rect.center();
    const Vec2 half = glm::abs(rect.size()) * 0.5f;
    // Absolute axes give the farthest corner: x (0, 2), y (-1, 0) and half (3, 1) reach (1, 6).
    const Vec2 reach = glm::abs(x) * half.x + glm::abs(y) * half.y;
    return {center - reach, center + reach};
}

} // namespace Engine
