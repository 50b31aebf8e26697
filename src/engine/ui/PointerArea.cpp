/*
 * Divides the pointer's local position by the widget's size and raises the clamped result.
 */
#include "engine/ui/PointerArea.h"

#include "engine/scene/Fields.h"

namespace Engine {

REGISTER_COMPONENT(PointerArea);

void PointerArea::OnDrag(Vec2 point) {
    const Vec2 fractions = point / widget().size();
    onPoint.Raise({Saturate(fractions.x), Saturate(fractions.y)});
}

} // namespace Engine
