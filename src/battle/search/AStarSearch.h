#pragma once

#include "battle/search/FastPriorityQueue.h"
#include "battle/search/IGridProvider.h"

namespace AStarPathfinding {

/// The search that defines which way a mover takes. Every step costs 1 and the key adds only the length of the last
/// step, so it widens evenly around the start rather than heading for the goal. `Flood` finds the same paths faster.
class AStarSearch {
public:
    explicit AStarSearch(IGridProvider& grid);

    /// The cells from `start` to `goal`; when the goal cannot be reached, to the last cell that was expanded.
    std::vector<const Cell*> Find(Vector2Int start, Vector2Int goal);
    void Reset();

    /// The octile distance between two cells.
    static double Heuristic(const Cell& cell, const Cell& goal);

private:
    void Expand(Cell& current);

    IGridProvider& _grid;
    FastPriorityQueue _open;
};

} // namespace AStarPathfinding
