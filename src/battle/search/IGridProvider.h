#pragma once

#include "battle/search/Cell.h"

namespace AStarPathfinding {

class IGridProvider {
public:
    virtual ~IGridProvider() = default;

    virtual Vector2Int Size() const = 0;
    virtual Cell& operator[](Vector2Int position) = 0;
    /// Clears what a search left in the cells.
    virtual void Reset() = 0;
};

} // namespace AStarPathfinding
