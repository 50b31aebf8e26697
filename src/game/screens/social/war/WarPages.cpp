/*
 * Slides between two pages by a single value, which the buttons send towards 0 or 1. LateUpdate
 * derives both positions and the shared scrolling from it.
 */
#include "game/screens/social/war/WarPages.h"

#include "engine/scene/Fields.h"
#include "engine/ui/ScrollList.h"
#include "game/screens/social/war/Territory.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(WarPages);

void WarPages::Describe(Fields& fields) {
    fields.Add(FIELDS(_warMap1, _warMap2, _warMapEnemy, _warMapHome));
}

void WarPages::Reset() {
    _slide.Reset();
    _warMapEnemy->SetActive(true);
    _warMapHome->SetActive(false);
    home().scroll().ScrollToStart();
}

void WarPages::WarEnemy() {
    // The button for the way back appears only once the slide has ended, so neither can be pressed
    // midway.
    _warMapEnemy->SetActive(false);
    _slide.To(1, [this] { _warMapHome->SetActive(true); });
}

void WarPages::WarHome() {
    _warMapHome->SetActive(false);
    _slide.To(0, [this] { _warMapEnemy->SetActive(true); });
}

void WarPages::LateUpdate() {
    const float width = home().scroll().widget().size().x;
    // With a width of 800 and the slide at 0.25, home lies at -200 and the enemy at 600, always
    // one width apart.
    home().object().position.x = -width * _slide.value();
    enemy().object().position.x = width * (1 - _slide.value());

    // The page that is less in view follows the other, so the border between them never tears.
    const bool homeLeads = _slide.value() < 0.5f;
    (homeLeads ? enemy() : home()).scroll().SetPosition((homeLeads ? home() : enemy()).scroll().position());
}

} // namespace Velmor::Tarrowind
