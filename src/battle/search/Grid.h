/*
 * Implements IGridProvider over a single vector of cells, with both access operators going through
 * one bounds check. Nothing here adds cells after construction, so a reference handed out stays
 * valid until the grid is replaced or destroyed.
 */
#pragma once

#include "battle/search/IGridProvider.h"

#include <vector>

namespace AStarPathfinding {

class Grid final : public IGridProvider {
public:
    Grid(int32_t width, int32_t height);

    int32_t Width() const { return _size.X; }
    int32_t Height() const { return _size.Y; }
    Vector2Int Size() const override { return _size; }

    /// Throws std::out_of_range for a position outside the grid.
    Cell& operator[](Vector2Int position) override;
    Cell& operator()(int32_t x, int32_t y) { return (*this)[{x, y}]; }

    void Reset() override;
    int32_t GetNodeId(Vector2Int location) const { return location.X * Width() + location.Y; }

private:
    Vector2Int _size;
    std::vector<Cell> _cells;
};

} // namespace AStarPathfinding
