/*
 * Shows a score by switching objects on and off: Show(2) lights the first two and darkens the
 * rest.
 */
#include "game/screens/battle/hud/StarRow.h"

#include "engine/scene/Fields.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(StarRow);

void StarRow::Describe(Fields& fields) {
    fields.Add(FIELDS(_lit));
}

void StarRow::Show(int stars) {
    for (int star = 0; star < std::ssize(_lit); ++star)
        _lit[star]->SetActive(star < stars);
}

} // namespace Velmor::Tarrowind
