#pragma once

#include "engine/scene/Object.h"

namespace Engine {

/// A grid of diamonds whose origin is its object. Cell x runs up and to the right, cell y up and to the left; a
/// cell's position is its bottom corner.
class IsoLayout final : public Component {
public:
    /// The width and height of one diamond.
    Vec2 cellSize{2.5f, 1.25f};

    /// Both take and give fractions of cells.
    Vec2 CellToLocal(Vec2 cell) const { return Vec2(cell.x - cell.y, cell.x + cell.y) * cellSize * 0.5f; }
    Vec2 LocalToCell(Vec2 local) const;

    Vec2 CellToWorld(Vec2 cell) const;
    /// The cell that holds the point. A cell's own corner counts as inside it, despite rounding.
    Vec2i WorldToCell(Vec2 world) const;

    void Describe(Fields& fields) override;
};

} // namespace Engine
