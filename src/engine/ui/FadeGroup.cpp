/*
 * Registers the group and lists its alpha and two switches as fields.
 */
#include "engine/ui/FadeGroup.h"

#include "engine/scene/Fields.h"

namespace Engine {

REGISTER_COMPONENT(FadeGroup);

void FadeGroup::Describe(Fields& fields) {
    fields.Add(FIELDS(_alpha, interactable, blocksRaycasts));
}

} // namespace Engine
