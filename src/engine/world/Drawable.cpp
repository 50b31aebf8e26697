/*
 * Exposes the sorting fields, and on attachment adds drawables to the world renderer and links
 * sorting groups to their objects.
 */
#include "engine/world/Drawable.h"

#include "engine/scene/Fields.h"
#include "engine/world/WorldRenderer.h"

namespace Engine {

REGISTER_COMPONENT(SortingGroup);

void Drawable::Describe(Fields& fields) {
    fields.Add(FIELDS(layer, order));
}

void Drawable::OnAttach() {
    WorldRenderer::current().Add(*this);
}

void SortingGroup::Describe(Fields& fields) {
    fields.Add(FIELDS(layer, order));
}

void SortingGroup::OnAttach() {
    static uint64_t made = 0;
    // Counts from 1, so 0 means not yet attached.
    _serial = ++made;
    object()._sortingGroup = this;
}

} // namespace Engine
