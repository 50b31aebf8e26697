/*
 * Turns an angle or a vector into one of eight facings by walking through sectors of 45 degrees,
 * the first of them centred on the x axis.
 */
#include "game/world/walkers/Direction.h"

namespace Velmor::Tarrowind {

Direction DirectionAt(float degrees) {
    using enum Direction;
    constexpr Direction sectors[] = {Right, UpRight, Up, UpLeft, Left, DownLeft, Down, DownRight};
    constexpr float sectorWidth = 45;

    // atan2 gives -180 to 180 degrees, so -30 becomes 330, which is below 337.5 and means
    // DownRight.
    if (degrees < 0)
        degrees += 360;
    float upperBound = sectorWidth / 2;
    for (const Direction direction : sectors) {
        if (degrees < upperBound)
            return direction;
        upperBound += sectorWidth;
    }
    // Angles from 337.5 up belong to the other half of the first sector.
    return Right;
}

Direction DirectionOf(Engine::Vec2 way) {
    return DirectionAt(glm::degrees(std::atan2(way.y, way.x)));
}

} // namespace Velmor::Tarrowind
