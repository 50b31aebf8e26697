/*
 * Fills one row with a clan's emblem, placing and trophies, and keeps only the clan's id for
 * later. Select sends that id, and the answer is handled by ClanProfile, not by the row.
 */
#include "game/screens/social/clan/UI_ClanItem.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/screens/social/parts/Emblem.h"
#include "game/screens/social/parts/Membership.h"
#include "game/screens/social/parts/Placing.h"
#include "protocol/SocialMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_ClanItem);

void UI_ClanItem::Describe(Fields& fields) {
    fields.Add(FIELDS(_button, _emblem, _placing, _trophiesText));
    fields.Action("Select", this, &UI_ClanItem::Select);
}

void UI_ClanItem::Initialize(const Data::Clan& clan) {
    _clanID = clan.id;
    // Marks the player's own clan in the list.
    _button->SetSelected(Membership::OfPlayer().BelongsTo(clan.id));
    _emblem->Show(clan);
    _placing->Show(clan.rank);
    _trophiesText->SetText(std::to_string(clan.trophies));
}

// Needs Initialize to have run, since the id is 0 until then.
void UI_ClanItem::Select() {
    SoundManager::PlaySound(SoundType::UIClick);
    Send(Request::OpenClan{.clanID = _clanID});
}

} // namespace Velmor::Tarrowind
