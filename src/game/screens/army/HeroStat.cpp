/*
 * Writes one hero value as text and sets two bars, for the old and the next value, as shares of a
 * highest value.
 */
#include "game/screens/army/HeroStat.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(HeroStat);

void HeroStat::Describe(Fields& fields) {
    fields.Add(FIELDS(_caption, _text, _oldFill, _newFill));
}

void HeroStat::Show(float current, float next, std::optional<float> highest) {
    _text->SetText(fmt::format("{}: {}+{}", _caption, current, next - current));
    if (!highest) {
        _oldFill->SetFill(0);
        _newFill->SetFill(0);
    } else if (*highest > 0) {
        // With 50 now, 60 next and a highest of 200, the fills are 0.25 and 0.3 and the text ends
        // in 50+10.
        _oldFill->SetFill(current / *highest);
        _newFill->SetFill(next / *highest);
    }
}

} // namespace Velmor::Tarrowind
