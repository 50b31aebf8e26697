/*
 * Builds the member rows and carries out kicks, promotions and demotions. A row hands its member
 * to Kick, Promote or Demote, which ask for confirmation through SendIfConfirmed before anything
 * is sent. Answers to promotions and demotions reopen the clan screen, while a kick is settled on
 * the single row it concerns.
 */
#include "game/screens/social/clan/MemberList.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "game/common/MessageBox.h"
#include "game/common/Send.h"
#include "game/screens/social/UI_Clan.h"
#include "game/screens/social/clan/UI_ClanMember.h"
#include "game/screens/social/parts/Membership.h"
#include "game/screens/social/parts/PlayerTexts.h"
#include "game/screens/social/parts/RowList.h"
#include "protocol/SocialMessages.h"

#include <ranges>

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(MemberList);

void MemberList::Describe(Fields& fields) {
    fields.Add(FIELDS(_clanMembers));
}

void MemberList::OnLoaded() {
    // A changed rank can alter what the viewer may do to the other members as well, so the screen
    // is reopened rather than one row patched.
    const auto reload = [](const auto&) { UI_Clan::instanse()->Open(); };
    Player::Answered<Answer::PromoteMember>().Subscribe(this, reload);
    Player::Answered<Answer::DemoteMember>().Subscribe(this, reload);
    Player::Answered<Answer::KickMember>().Subscribe(this, [this](const auto& answer) {
        // The one who was thrown out hears it too, and the clan screen closes for them.
        if (answer.response != Answer::KickMember::pushed)
            kickResponse(answer.memberID, answer.response);
    });
}

void MemberList::CreateMembersList(const Data::Clan& clan) {
    // A reload of the same clan stays scrolled to the member that caused it.
    if (std::exchange(_clanID, clan.id) == clan.id)
        _clanMembers->KeepNewest(0);
    else
        Clear();

    const Membership viewer = Membership::OfPlayer();
    const bool ownClan = viewer.BelongsTo(clan.id);
    // Rank alone is not enough: the viewer's rank counts only in their own clan, so both rights
    // are false on another clan's profile.
    const bool haveKickPermission = ownClan && viewer.May(Data::clanRanksWithKickMembersPermission);
    const bool havePromotePermossion = ownClan && viewer.May(Data::clanRanksWithPromoteMembersPermission);

    std::vector<Data::ClanMember> members = clan.members;
    // Sorts a copy upwards and walks it backwards, so the highest town hall comes first and equal
    // levels appear in reverse of the clan's order. Levels A5, B7, C5 sort to A5, C5, B7 and are
    // shown as B7, C5, A5.
    std::ranges::stable_sort(members, {}, &Data::ClanMember::townHallLevel);
    for (const Data::ClanMember& member : members | std::views::reverse)
        _clanMembers->Add<UI_ClanMember>().Initialize(member, haveKickPermission, havePromotePermossion);
}

void MemberList::Clear() {
    _clanMembers->Clear();
}

// The callback keeps the member's id, not the row, because the list may be rebuilt while the
// question is open. On confirmation the row is looked up again; if there is none, the message is
// still sent.
template <class Message>
void MemberList::SendIfConfirmed(const std::string& question, int64_t memberID) {
    const auto send = [this, memberID] {
        if (const auto row = _clanMembers->WithID<UI_ClanMember>(memberID))
            row->AwaitAnswer();
        Send(Message{memberID});
    };
    MessageBox::Ask(this, "Are you sure that you want to " + question, send, {"Yes", "No"});
}

void MemberList::Kick(const Data::ClanMember& member) {
    SendIfConfirmed<Request::KickMember>("kick out " + DecodedName(member.name) + " from the clan.", member.id);
}

void MemberList::Promote(const Data::ClanMember& member) {
    const std::string name = DecodedName(member.name);
    // A leader promoting a co-leader gives up their own place, so the question says so. The
    // request is PromoteMember in both cases.
    const bool handsOver = Membership::OfPlayer().leads() && Data::ClanRank{member.rank} == Data::ClanRank::coleader;
    SendIfConfirmed<Request::PromoteMember>(
        handsOver ? "transfer leadership to " + name + "." : "promote " + name + "`s clan rank.", member.id);
}

void MemberList::Demote(const Data::ClanMember& member) {
    SendIfConfirmed<Request::DemoteMember>("demote " + DecodedName(member.name) + "`s clan rank.", member.id);
}

// Does nothing if the member no longer has a row, for instance after another clan was opened.
void MemberList::kickResponse(int64_t memberID, int result) {
    if (const auto row = _clanMembers->WithID<UI_ClanMember>(memberID))
        row->kickResponse(result);
}

} // namespace Velmor::Tarrowind
