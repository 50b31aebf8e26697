/*
 * Fills the report's heading from one war: the outcome first, then an emblem for each clan. Both
 * clans are dereferenced unchecked, so the caller must pass a war that has them.
 */
#include "game/screens/social/war/WarResults.h"

#include "data/SocialRecords.h"
#include "engine/scene/Fields.h"
#include "game/screens/social/parts/Emblem.h"
#include "game/screens/social/war/WarOutcome.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(WarResults);

void WarResults::Describe(Fields& fields) {
    fields.Add(FIELDS(_outcome, _reportClan1, _reportClan2));
}

void WarResults::Show(const Data::ClanWarData& war) {
    _outcome->Show(war);
    _reportClan1->Show(*war.clan1);
    _reportClan2->Show(*war.clan2);
}

} // namespace Velmor::Tarrowind
