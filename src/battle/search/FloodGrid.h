#pragma once

#include "battle/search/Flood.h"
#include "battle/search/Vector2Int.h"

#include <map>

namespace AStarPathfinding {

/// A square grid that finds the paths of `AStarSearch`, and keeps one `Flood` for each start cell that it is asked
/// about. Battles search from the destination, so all who head for one building share its floods.
class FloodGrid {
public:
    explicit FloodGrid(int size = 0);

    int size() const { return _size; }
    bool Contains(Vector2Int cell) const { return cell.X >= 0 && cell.X < _size && cell.Y >= 0 && cell.Y < _size; }
    bool IsBlocked(Vector2Int cell) const { return Contains(cell) && _cells[Index(cell)] == Flood::blocked; }

    /// Both take a cell of the grid.
    void Block(Vector2Int cell);
    void Unblock(Vector2Int cell);

    /// Whether `Find` would succeed, without a search.
    bool Connects(Vector2Int start, Vector2Int goal);
    /// The cells from `start` to `goal`; none when there is no way or either lies outside the grid.
    std::vector<Vector2Int> Find(Vector2Int start, Vector2Int goal);

private:
    int stride() const { return _size + 2; }
    int Index(Vector2Int cell) const { return (cell.X + 1) * stride() + cell.Y + 1; }
    Vector2Int Location(int index) const { return {index / stride() - 1, index % stride() - 1}; }
    std::array<int, 4> StraightNeighbours(int index) const;
    void LabelRegions();

    int _size;
    std::vector<uint8_t> _cells;
    std::map<int, Flood> _floods;
    std::vector<uint16_t> _regions; ///< Equal for open cells that are joined, 0 for the rest; empty when stale.
};

} // namespace AStarPathfinding
