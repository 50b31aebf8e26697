#pragma once

#include "battle/field/Footprint.h"
#include "battle/field/Path.h"
#include "battle/search/FloodGrid.h"
#include "data/Enums.h"

#include <optional>

namespace Velmor::Tarrowind::Sim {

/// A building's claim on a cell.
struct Tile {
    Data::BuildingID id{};
    int32_t index = -1;
};

/// The ground of a battle: which building blocks which cell, and the ways round and through them.
class Terrain {
public:
    explicit Terrain(int32_t size = 0) : _grid(size), _unlimitedGrid(size), _blockedTiles(size * size) {}

    bool Contains(BattleVector2Int cell) const { return _grid.Contains({cell.x, cell.y}); }
    bool IsBlocked(BattleVector2Int cell) const { return _grid.IsBlocked({cell.x, cell.y}); }
    /// The earliest claim on a cell of the grid, if any.
    const Tile* TileAt(BattleVector2Int cell) const;

    void Block(Footprint area, Tile tile);
    /// Opens each cell and lifts the earliest claim on it, whoever made that.
    void Unblock(Footprint area);

    /// Whether there is a way round the blocked cells.
    bool Connects(BattleVector2Int start, BattleVector2Int end) {
        return _grid.Connects({start.x, start.y}, {end.x, end.y});
    }
    std::optional<Path> FindAround(BattleVector2Int start, BattleVector2Int end) { return Find(_grid, start, end); }
    std::optional<Path> FindThrough(BattleVector2Int start, BattleVector2Int end) {
        return Find(_unlimitedGrid, start, end);
    }

private:
    static std::optional<Path> Find(AStarPathfinding::FloodGrid& grid, BattleVector2Int start, BattleVector2Int end);
    size_t Index(BattleVector2Int cell) const { return cell.x * _grid.size() + cell.y; }

    AStarPathfinding::FloodGrid _grid;
    AStarPathfinding::FloodGrid _unlimitedGrid;
    std::vector<std::vector<Tile>> _blockedTiles;
};

} // namespace Velmor::Tarrowind::Sim
