/*
 * Converts between world positions and the cells of a diamond grid.
 */
#include "engine/world/IsoLayout.h"

#include "engine/scene/Fields.h"

namespace Engine {

REGISTER_COMPONENT(IsoLayout);

Vec2 IsoLayout::LocalToCell(Vec2 local) const {
    // Undoes `CellToLocal`: at the default size, cell (3, 1) lies at (2.5, 2.5), which scales to
    // (1, 2) and gives (3, 1) again.
    const Vec2 scaled = local / cellSize;
    return {scaled.y + scaled.x, scaled.y - scaled.x};
}

Vec2 IsoLayout::CellToWorld(Vec2 cell) const {
    return object().worldPosition() + CellToLocal(cell);
}

Vec2i IsoLayout::WorldToCell(Vec2 world) const {
    constexpr float roundingMargin = 1e-3f;
    return glm::floor(LocalToCell(world - object().worldPosition()) + roundingMargin);
}

void IsoLayout::Describe(Fields& fields) {
    fields.Add(FIELDS(cellSize));
}

} // namespace Engine
