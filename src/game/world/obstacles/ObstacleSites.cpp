/*
 * Keeps a list of possible starting cells, from which sites are drawn at random and which shrinks
 * as obstacles claim their ground.
 */
#include "game/world/obstacles/ObstacleSites.h"

#include "data/Rules.h"
#include "game/world/grid/Footprint.h"
#include "game/world/obstacles/ObstacleKind.h"

namespace Velmor::Tarrowind {
namespace {

constexpr Footprint clearing{17, 17, 15, 15};
constexpr int mostRedraws = 101;

} // namespace

ObstacleSites::ObstacleSites(Dice dice) : _dice(std::move(dice)) {
    for (int x = 0; x < Data::gridSize; ++x)
        for (int y = 0; y < Data::gridSize; y += 2)
            if (!clearing.Contains({x, y}))
                _cells.emplace_back(x, y);
}

ObstacleSites::Site ObstacleSites::Draw(const ObstacleKind& kind) {
    // The 101st redraw is taken as it is, even if the obstacle reaches past the grid, so the loop
    // is sure to end.
    for (int redraws = 0;; ++redraws) {
        const Vec2i cell = _cells.at(static_cast<size_t>(_dice(static_cast<int>(_cells.size()))));
        if (redraws == mostRedraws || Footprint{cell.x, cell.y, kind.size, kind.size}.FitsIn(Vec2i(Data::gridSize)))
            return {cell, 1 + _dice(kind.looks)};
    }
}

void ObstacleSites::Claim(const ObstacleKind& kind, Vec2i cell) {
    const Footprint covered{cell.x, cell.y, kind.size, kind.size};
    // Only starting cells are taken off, so a larger obstacle that starts beside this one can
    // still overlap it.
    std::erase_if(_cells, [&](Vec2i site) { return covered.Contains(site); });
}

} // namespace Velmor::Tarrowind
