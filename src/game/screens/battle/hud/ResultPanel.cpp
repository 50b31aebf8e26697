/*
 * Switches two sets of objects against each other so that only one outcome shows.
 */
#include "game/screens/battle/hud/ResultPanel.h"

#include "engine/scene/Fields.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(ResultPanel);

void ResultPanel::Describe(Fields& fields) {
    fields.Add(FIELDS(_victoryLooks, _defeatLooks));
}

void ResultPanel::Show(bool victory) {
    for (const Ref<Object>& look : _victoryLooks)
        look->SetActive(victory);
    for (const Ref<Object>& look : _defeatLooks)
        look->SetActive(!victory);
    // Comes last, so the panel appears with its look already chosen.
    object().SetActive(true);
}

} // namespace Velmor::Tarrowind
