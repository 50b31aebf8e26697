/*
 * Shows one clan member and decides which actions the viewer may take on them. Initialize copies
 * the record, draws it and sets the three buttons from the viewer's rank, the rights passed in and
 * the member's state. Presses go to the MemberList above, which asks and sends; a kick's result
 * comes back through kickResponse.
 */
#include "game/screens/social/clan/UI_ClanMember.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/screens/social/clan/MemberList.h"
#include "game/screens/social/parts/Membership.h"
#include "game/screens/social/parts/PlayerCard.h"
#include "game/screens/social/parts/PlayerTexts.h"
#include "protocol/MessageShapes.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_ClanMember);

namespace {

// Indexed by the rank number, so the order must match Data::ClanRank and the icons in _rankIcons.
constexpr const char* rankNames[] = {"Member", "Leader", "Co-Leader", "Elder"};
constexpr int plainMember = static_cast<int>(Data::ClanRank::member);
constexpr int lowestOffice = static_cast<int>(Data::ClanRank::elder);

/// Among offices the smaller number is the higher one, and any office is above a plain member.
bool Outranks(int rank, int other) {
    return rank > plainMember && (other == plainMember || other > rank);
}

} // namespace

void UI_ClanMember::Describe(Fields& fields) {
    fields.Add(FIELDS(_card, _rankText, _rankIcon, _rankIcons, _kickButton, _PromoteButton, _demoteButton));
    fields.Action("KickClicked", [this] { object().GetInParents<MemberList>()->Kick(_data); });
    fields.Action("PromoteClicked", [this] { object().GetInParents<MemberList>()->Promote(_data); });
    fields.Action("DemoteClicked", [this] { object().GetInParents<MemberList>()->Demote(_data); });
}

void UI_ClanMember::Initialize(const Data::ClanMember& member, bool haveKickPermission, bool havePromotePermossion) {
    _data = member;
    _card->Show(DecodedName(member.name), member.level, member.trophies);
    ShowRank();

    const Membership viewer = Membership::OfPlayer();
    // The buttons are hidden, not just disabled, on the viewer's own row and throughout other
    // clans.
    for (const Ref<Button>& button : {_kickButton, _PromoteButton, _demoteButton})
        SetActive(button, member.id != viewer.accountID && viewer.BelongsTo(member.clanID));

    const bool junior = Outranks(viewer.clanRank, member.rank);
    // A plain member has no lower rank to go to, so demotion needs an office.
    const bool holdsOffice = member.rank != plainMember && member.rank <= lowestOffice;
    // A negative warID means that the member is in no war; 0 already counts as one and blocks the
    // kick.
    const bool atWar = member.warID >= 0;
    _kickButton->SetInteractable(junior && haveKickPermission && !atWar);
    _PromoteButton->SetInteractable(junior && havePromotePermossion);
    _demoteButton->SetInteractable(junior && havePromotePermossion && holdsOffice);
}

void UI_ClanMember::ShowRank() {
    // A rank outside the table leaves text and icon as they were instead of reading past the end.
    if (_data.rank < 0 || _data.rank >= std::ssize(rankNames))
        return;
    _rankText->SetText(rankNames[_data.rank]);
    _rankIcon->SetSprite(_rankIcons.at(_data.rank));
}

// Only the kick button is held back. MemberList calls this for promotions and demotions too, whose
// answers reopen the screen.
void UI_ClanMember::AwaitAnswer() {
    _kickButton->SetInteractable(false);
}

void UI_ClanMember::kickResponse(int result) {
    if (result == Answer::success)
        object().Destroy();
    else
        _kickButton->SetInteractable(true);
}

} // namespace Velmor::Tarrowind
