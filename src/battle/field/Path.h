#pragma once

#include "battle/field/Geometry.h"
#include "battle/search/Vector2Int.h"

#include <span>
#include <vector>

namespace AStarPathfinding {
class AStarSearch;
}

namespace Velmor::Tarrowind::Sim {

float GetPathLength(std::span<const BattleVector2Int> points, bool includeCellSize = true);

struct Path {
    std::vector<BattleVector2Int> points;
    /// In world units. It is summed in the order of the search and kept on reversal, which shows in the last bit.
    float length = 0;

    /// Fills `points` with the way from `start` to `end`, or empties them and answers false.
    bool Create(AStarPathfinding::AStarSearch& search, AStarPathfinding::Vector2Int start,
                AStarPathfinding::Vector2Int end);
    static bool IsValid(std::span<const BattleVector2Int> points, BattleVector2Int start, BattleVector2Int end);

    /// Keeps the cells before `point`, and always the first.
    void CutBefore(size_t point);
};

} // namespace Velmor::Tarrowind::Sim
