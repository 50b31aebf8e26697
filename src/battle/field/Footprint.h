#pragma once

#include "battle/field/Geometry.h"
#include "data/Forward.h"

#include <algorithm>
#include <array>

namespace Velmor::Tarrowind::Sim {

/// A rectangle of cells, both ends included.
struct Footprint {
    BattleVector2Int first;
    BattleVector2Int last{-1, -1};

    static Footprint Of(const Data::Building& building);

    int32_t columns() const { return last.x - first.x + 1; }
    int32_t rows() const { return last.y - first.y + 1; }
    bool empty() const { return columns() <= 0 || rows() <= 0; }

    bool Contains(BattleVector2Int cell) const {
        return cell.x >= first.x && cell.x <= last.x && cell.y >= first.y && cell.y <= last.y;
    }

    /// In the order in which they are tried as destinations.
    std::array<BattleVector2Int, 4> Corners() const { return {first, {first.x, last.y}, {last.x, first.y}, last}; }
    Footprint Interior() const { return {{first.x + 1, first.y + 1}, {last.x - 1, last.y - 1}}; }

    BattleVector2 Centre() const;
    /// Whether the centre of any of its cells is within `range` of `position`.
    bool IsWithin(float range, BattleVector2 position) const;

    /// Visits the cells that lie on a square grid of `gridSize`, column by column.
    void ForEachCell(int32_t gridSize, auto&& visit) const {
        for (int32_t x = std::max(first.x, 0); x <= std::min(last.x, gridSize - 1); ++x)
            for (int32_t y = std::max(first.y, 0); y <= std::min(last.y, gridSize - 1); ++y)
                visit(BattleVector2Int{x, y});
    }
};

} // namespace Velmor::Tarrowind::Sim
