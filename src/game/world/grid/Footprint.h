#pragma once

#include "engine/core/Math.h"

namespace Velmor::Tarrowind {

/// A rectangle of cells from its first cell on. Columns run along x and rows along y.
struct Footprint {
    int x = 0;
    int y = 0;
    int columns = 1;
    int rows = 1;

    Engine::Vec2i first() const { return {x, y}; }
    /// The cell just beyond the far corner.
    Engine::Vec2i end() const { return {x + columns, y + rows}; }

    bool Contains(Engine::Vec2i cell) const { return Overlaps({cell.x, cell.y}); }
    bool Overlaps(const Footprint& other) const {
        return x < other.x + other.columns && other.x < x + columns && y < other.y + other.rows && other.y < y + rows;
    }
    bool FitsIn(Engine::Vec2i gridSize) const {
        return x >= 0 && y >= 0 && x <= gridSize.x - columns && y <= gridSize.y - rows;
    }
};

} // namespace Velmor::Tarrowind
