/*
 * Fits its layouts to the window once, at start, so a window reshaped later keeps the first
 * choice.
 */
#include "ads/prompts/CustomATT.h"

#include "ads/prompts/Orientation.h"
#include "engine/scene/Fields.h"

namespace Velmor::Tarrowind::Ads {

REGISTER_COMPONENT(CustomATT);

void CustomATT::Describe(Engine::Fields& fields) {
    fields.Add(FIELDS(_portait, _landscape));
}

void CustomATT::Start() {
    ShowFittingLayout(*_landscape, *_portait);
}

} // namespace Velmor::Tarrowind::Ads
