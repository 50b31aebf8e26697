/*
 * Searches a grid from a start cell until the goal is dequeued or nothing is left to expand, then
 * follows the parents back to build the path. The search keeps its state in the grid's own cells,
 * so another search on that grid overwrites it. The pointers in a result belong to the grid and
 * not to the caller.
 */
#include "battle/search/AStarSearch.h"

#include "battle/search/PathingConstants.h"

#include <algorithm>
#include <cstdlib>

namespace AStarPathfinding {

// A cell joins the open list at most once in a search, so one place for each cell is enough.
AStarSearch::AStarSearch(IGridProvider& grid) : _grid(grid), _open(grid.Size().X * grid.Size().Y) {}

std::vector<const Cell*> AStarSearch::Find(Vector2Int start, Vector2Int goal) {
    Reset();
    const Cell* const goalCell = &_grid[goal];
    _open.Enqueue(_grid[start], 0);

    Cell* current = nullptr;
    while (_open.Count() > 0) {
        current = &_open.Dequeue();
        current->Closed = true;
        if (current == goalCell)
            break;
        Expand(*current);
    }

    std::vector<const Cell*> path;
    for (; current; current = current->Parent)
        path.push_back(current);
    // Parents lead from the end back to the start, so the cells were gathered in reverse.
    std::ranges::reverse(path);
    return path;
}

void AStarSearch::Reset() {
    _grid.Reset();
    _open.Clear();
}

double AStarSearch::Heuristic(const Cell& cell, const Cell& goal) {
    constexpr double diagonalSaving = 0.5857864376269049; // 2 - sqrt(2)
    const int32_t dx = std::abs(cell.Location.X - goal.Location.X);
    const int32_t dy = std::abs(cell.Location.Y - goal.Location.Y);
    // For distances of 3 and 1 this gives 4 - 0.586 = 3.414: one diagonal step and two straight
    // ones.
    return (dx + dy) - std::min(dx, dy) * diagonalSaving;
}

void AStarSearch::Expand(Cell& current) {
    const Vector2Int size = _grid.Size();
    bool besideObstacle = false;
    for (const StepDirection step : PathingConstants::Directions) {
        const Vector2Int location{current.Location.X + step.X, current.Location.Y + step.Y};
        if (location.X < 0 || location.X >= size.X || location.Y < 0 || location.Y >= size.Y)
            continue;

        Cell& neighbour = _grid[location];
        if (neighbour.Blocked) {
            // A blocked straight neighbour bars the diagonals that come after it in `Directions`,
            // so the order of that table affects which ways are found.
            besideObstacle |= !step.diagonal();
            continue;
        }
        // Cells leave the open list depth by depth, so the first way to a cell is never bettered.
        if ((step.diagonal() && besideObstacle) || neighbour.Closed || _open.Contains(neighbour))
            continue;

        neighbour.G = current.G + 1;
        // Measured from the current cell, not the goal. A first step gets key 2 if straight and
        // about 2.414 if diagonal, both below the 3 or more of a second step.
        neighbour.H = Heuristic(neighbour, current);
        neighbour.Parent = &current;
        _open.Enqueue(neighbour, neighbour.H + neighbour.G);
    }
}

} // namespace AStarPathfinding
