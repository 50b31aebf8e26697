/*
 * Shows a clan member in the roster and lets the player put them in or out of the war. Each choice
 * changes the row's look and goes on to the roster with the member's id.
 */
#include "game/screens/social/war/UI_WarMemberSelect.h"

#include "data/SocialRecords.h"
#include "engine/scene/Fields.h"
#include "game/screens/social/parts/PlayerCard.h"
#include "game/screens/social/parts/PlayerTexts.h"
#include "game/screens/social/war/WarRoster.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_WarMemberSelect);

void UI_WarMemberSelect::Describe(Fields& fields) {
    fields.Add(FIELDS(_card, _in, _out, _highlight));
    fields.Action("In", [this] { Pick(true); });
    fields.Action("Out", [this] { Pick(false); });
}

void UI_WarMemberSelect::Initialize(const Data::ClanMember& member) {
    _id = member.id;
    _card->Show(DecodedName(member.name), member.level, member.trophies);
}

void UI_WarMemberSelect::Pick(bool isIn) {
    _in->SetActive(!isIn);
    _out->SetActive(isIn);
    _highlight->SetActive(isIn);
    // The roster is found among the parents, so the row has to sit somewhere below it.
    object().GetInParents<WarRoster>()->WarMemberStatus(_id, isIn);
}

} // namespace Velmor::Tarrowind
