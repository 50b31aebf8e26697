/*
 * A pair of whole-number grid coordinates that compares by both fields and prints like [3,4].
 */
#pragma once

#include <cstdint>
#include <string>

namespace AStarPathfinding {

struct Vector2Int {
    int32_t X = 0;
    int32_t Y = 0;

    bool operator==(const Vector2Int&) const = default;
    std::string ToString() const { return "[" + std::to_string(X) + "," + std::to_string(Y) + "]"; }
};

} // namespace AStarPathfinding
