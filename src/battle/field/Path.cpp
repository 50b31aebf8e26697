/*
 * Measures ways between cells, fills them from the A* search and shortens them.
 */
#include "battle/field/Path.h"

#include "battle/search/AStarSearch.h"

namespace Velmor::Tarrowind::Sim {

float GetPathLength(std::span<const BattleVector2Int> points, bool includeCellSize) {
    float length = 0;
    // Starts at the second point, so no points or a single one give a length of 0.
    for (size_t i = 1; i < points.size(); ++i)
        length += BattleVector2::Distance(points[i - 1], points[i]);
    return includeCellSize ? length * Data::gridCellSize : length;
}

bool Path::Create(AStarPathfinding::AStarSearch& search, AStarPathfinding::Vector2Int start,
                  AStarPathfinding::Vector2Int end) {
    points.clear();
    for (const AStarPathfinding::Cell* cell : search.Find(start, end))
        points.push_back({cell->Location.X, cell->Location.Y});
    // For an unreachable goal the search still answers a way to the last cell it expanded, so the
    // ends tell success from failure.
    if (!IsValid(points, {start.X, start.Y}, {end.X, end.Y}))
        points.clear();
    return !points.empty();
}

bool Path::IsValid(std::span<const BattleVector2Int> points, BattleVector2Int start, BattleVector2Int end) {
    return !points.empty() && points.front() == start && points.back() == end;
}

void Path::CutBefore(size_t point) {
    // `point` must not exceed the number of cells, or `resize` would append cells at (0, 0).
    points.resize(std::max<size_t>(point, 1));
    length = GetPathLength(points);
}

} // namespace Velmor::Tarrowind::Sim
