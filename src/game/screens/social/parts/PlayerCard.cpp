/*
 * Fills the three texts of a player's card. The name is shown just as given, so callers clean it
 * first with `PlainName` or `DecodedName`.
 */
#include "game/screens/social/parts/PlayerCard.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(PlayerCard);

void PlayerCard::Describe(Fields& fields) {
    fields.Add(FIELDS(_nameText, _levelText, _trophiesText));
}

void PlayerCard::Show(std::string_view name, int level, int trophies) {
    _nameText->SetText(name);
    _levelText->SetText(std::to_string(level));
    _trophiesText->SetText(std::to_string(trophies));
}

} // namespace Velmor::Tarrowind
