/*
 * Writes three whole numbers as plain decimal text into the text objects listed in Describe, which
 * must be set before Show is called.
 */
#include "game/screens/battle/hud/ResourceTexts.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(ResourceTexts);

void ResourceTexts::Describe(Fields& fields) {
    fields.Add(FIELDS(_goldText, _powerText, _woodText));
}

void ResourceTexts::Show(int gold, int power, int wood) {
    _goldText->SetText(std::to_string(gold));
    _powerText->SetText(std::to_string(power));
    _woodText->SetText(std::to_string(wood));
}

} // namespace Velmor::Tarrowind
