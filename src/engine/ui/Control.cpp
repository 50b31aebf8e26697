/*
 * Decides whether a control may be used, from its own switch, its running state and the fade
 * groups above it.
 */
#include "engine/ui/Control.h"

#include "engine/scene/Fields.h"
#include "engine/ui/FadeGroup.h"

namespace Engine {

void Control::Describe(Fields& fields) {
    fields.Add(FIELDS(_interactable, onPointerDown, onPointerUp));
}

void Control::OnAttach() {
    Element::OnAttach();
    widget().blocksTaps = true;
}

bool Control::usable() const {
    // The walk starts at the control's own object, so a fade group there counts too.
    for (const Object* above = &object(); above; above = above->parent())
        if (const FadeGroup* group = above->TryGet<FadeGroup>(); group && !group->interactable)
            return false;
    return _interactable && running();
}

void Control::Prepare(DrawState& state) {
    // Looks at the control's own switch only: a fade group that is off does not grey it here.
    if (!_interactable)
        state.grey = 1;
}

} // namespace Engine
