/*
 * Stores the cells column by column, so in a grid 3 high the position [1,2] is at 1 * 3 + 2 = 5.
 * The constructor must fill them in that same order, x outside and y inside, for the look-up to
 * hold.
 */
#include "battle/search/Grid.h"

#include <stdexcept>

namespace AStarPathfinding {

Grid::Grid(int32_t width, int32_t height) : _size{width, height} {
    for (int32_t x = 0; x < width; ++x)
        for (int32_t y = 0; y < height; ++y)
            _cells.emplace_back(Vector2Int{x, y});
}

Cell& Grid::operator[](Vector2Int position) {
    if (position.X < 0 || position.X >= Width() || position.Y < 0 || position.Y >= Height())
        throw std::out_of_range("Cell " + position.ToString() + " is outside the grid");
    return _cells[position.X * Height() + position.Y];
}

void Grid::Reset() {
    for (Cell& cell : _cells) {
        cell.Parent = nullptr;
        cell.Closed = false;
        cell.F = cell.G = cell.H = 0;
    }
}

} // namespace AStarPathfinding
