#pragma once

#include "battle/search/Vector2Int.h"

namespace AStarPathfinding {

/// One square of a grid. `Blocked` belongs to the grid's owner, the rest to the search that ran last.
struct Cell {
    explicit Cell(Vector2Int location) : Location(location) {}

    std::string ToString() const { return Location.ToString(); }

    bool Blocked = false;
    bool Closed = false;
    double F = 0; ///< The key in the open list.
    double G = 0; ///< Steps from the start.
    double H = 0; ///< The length of the step that led here.
    Vector2Int Location;
    Cell* Parent = nullptr;
    int32_t QueueIndex = 0;
};

} // namespace AStarPathfinding
