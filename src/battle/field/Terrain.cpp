/*
 * Keeps the blocked cells of the grid and the lists of claims on them in step as buildings come
 * and go, and turns the cells of a flood search into a measured path.
 */
#include "battle/field/Terrain.h"

namespace Velmor::Tarrowind::Sim {

const Tile* Terrain::TileAt(BattleVector2Int cell) const {
    // The index is not checked, so the cell must lie on the grid.
    const std::vector<Tile>& tiles = _blockedTiles[Index(cell)];
    return tiles.empty() ? nullptr : &tiles.front();
}

void Terrain::Block(Footprint area, Tile tile) {
    area.ForEachCell(_grid.size(), [&](BattleVector2Int cell) {
        // Only `_grid` is blocked; `_unlimitedGrid` stays as it was, which lets `FindThrough` pass
        // buildings.
        _grid.Block({cell.x, cell.y});
        _blockedTiles[Index(cell)].push_back(tile);
    });
}

void Terrain::Unblock(Footprint area) {
    area.ForEachCell(_grid.size(), [&](BattleVector2Int cell) {
        _grid.Unblock({cell.x, cell.y});
        // With claims by A and then B, the first call lifts A's and leaves B's in front.
        if (std::vector<Tile>& tiles = _blockedTiles[Index(cell)]; !tiles.empty())
            tiles.erase(tiles.begin());
    });
}

std::optional<Path> Terrain::Find(AStarPathfinding::FloodGrid& grid, BattleVector2Int start, BattleVector2Int end) {
    const auto cells = grid.Find({start.x, start.y}, {end.x, end.y});
    if (cells.empty())
        return std::nullopt;
    Path path;
    path.points.reserve(cells.size());
    for (const auto [x, y] : cells)
        path.points.push_back({x, y});
    path.length = GetPathLength(path.points);
    return path;
}

} // namespace Velmor::Tarrowind::Sim
