/*
 * Picks the draw layer of a building's sorting group from its level and from whether it is being
 * dragged.
 */
#include "game/world/building/AdjustSortingLayer.h"

#include "engine/scene/Fields.h"
#include "engine/world/Drawable.h"
#include "game/world/DrawLayer.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(AdjustSortingLayer);

void AdjustSortingLayer::Describe(Fields& fields) {
    fields.Add(FIELDS(_forceLayerOrderLevel));
}

void AdjustSortingLayer::OnCreate() {
    _sortGroup = object().Ensure<SortingGroup>();
}

void AdjustSortingLayer::Adjust(int level, bool lifted) {
    // Lifted wins over flat, so a listed level still goes to the effects layer during a drag.
    const bool flat = std::ranges::count(_forceLayerOrderLevel, level) > 0;
    _sortGroup->layer = lifted ? DrawLayer::effects : flat ? DrawLayer::floor : DrawLayer::standing;
}

} // namespace Velmor::Tarrowind
