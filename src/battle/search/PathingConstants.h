#pragma once

#include <array>
#include <cstdint>

namespace AStarPathfinding {

struct StepDirection {
    int32_t X = 0;
    int32_t Y = 0;

    constexpr bool diagonal() const { return X != 0 && Y != 0; }
};

namespace PathingConstants {

/// Straight steps first. The order settles which of several equal paths is found, so stored battles depend on it.
inline constexpr std::array<StepDirection, 8> Directions{
    {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

inline constexpr int StraightDirections = 4;

} // namespace PathingConstants

} // namespace AStarPathfinding
