/*
 * Registers its grid's ground with the `Terrain` on creation, so the `Terrain` must exist by then,
 * and works out the rectangle that it covers.
 */
#include "game/world/ground/Clearing.h"

#include "engine/graphics/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/world/IsoLayout.h"
#include "game/world/grid/BuildGrid.h"
#include "game/world/ground/Terrain.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(Clearing);

void Clearing::Describe(Fields& fields) {
    fields.Add(FIELDS(tile, vergeX, vergeY, fringe));
}

void Clearing::OnCreate() {
    Terrain::instance()->Add(this);
}

Rect Clearing::cells() const {
    const Vec2 first = BuildGrid::instanse()->grid().LocalToCell(object().position);
    // The object's own grid gives the size, its cells counted as home cells.
    return Rect::FromSize(first, object().Get<IsoGrid>()->gridSize);
}

} // namespace Velmor::Tarrowind
