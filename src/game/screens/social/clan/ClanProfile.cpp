/*
 * Shows the clan that the server sends and lets the player join or leave it. Each OpenClan answer
 * passes through ClanOpen, which stores the clan on UI_Clan, sets the buttons by the viewer's
 * membership, fills in standing and members, and puts away the side panels. Join reads that stored
 * clan back, so it acts on the profile shown last. Joining and leaving only send requests; their
 * answers close the screen or show a notice.
 */
#include "game/screens/social/clan/ClanProfile.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/Language.h"
#include "game/common/MessageBox.h"
#include "game/common/Send.h"
#include "game/screens/social/UI_Clan.h"
#include "game/screens/social/clan/ClanList.h"
#include "game/screens/social/clan/JoinRequestList.h"
#include "game/screens/social/clan/MemberList.h"
#include "game/screens/social/parts/Emblem.h"
#include "game/screens/social/parts/Membership.h"
#include "game/screens/social/parts/ResultNotice.h"
#include "game/screens/social/war/WarHistory.h"
#include "protocol/SocialMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(ClanProfile);

namespace {

constexpr std::string_view requestSent =
    "Request to join the clan has been sent. You have to wait for them to accept your request.";
constexpr std::string_view requestSentInPersian =
    "درخواست عضویت ارسال شد. باید منتظر بمانید تا درخواست شما را قبول کنند.";

// Keyed by the response number of JoinClan. Codes 8 and 9 carry the same text: the request now
// waits for the clan's approval. Rows without a second string have no Persian wording.
constexpr ResultNotice joinNotices[] = {
    alreadyInClan,
    joinedTooRecently,
    {4, "You don't have minimum requirements.", "شما شرایط تعیین شده برای عضویت در این قبیله را ندارید."},
    {5, "Can not find the clan."},
    {6, "Clan capacity is full."},
    {7, "Clan is not accepting new members."},
    {8, requestSent, requestSentInPersian},
    {9, requestSent, requestSentInPersian},
    {ResultNotice::anyOther, "Failed to join the clan."},
};

constexpr ResultNotice leaveNotices[] = {
    {2, "You can not leave during war.", "نمیتوانید قبیله را در زمان جنگ ترک کنید."},
    {ResultNotice::anyOther, "Failed to leave the clan."},
};

} // namespace

void ClanProfile::Describe(Fields& fields) {
    fields.Add(FIELDS(_emblem, _xpBar, _leveText, _xpText, _trophiesText, _profileJoin, _forMembers, _members,
                      _profileRequestsPanel, _profileHistoryPanel));
    fields.Action("Join", &ClanProfile::Join);
    fields.Action("Leave", this, &ClanProfile::Leave);
    fields.Action("RequestsOpen", &JoinRequestList::RequestsOpen);
    fields.Action("WarHistoryOpen", &WarHistory::WarHistoryOpen);
}

void ClanProfile::OnLoaded() {
    Player::Answered<Answer::OpenClan>().Subscribe(this, [this](const auto& answer) { ClanOpen(answer.clan); });
    Player::Answered<Answer::JoinClan>().Subscribe(this, [](const auto& answer) { JoinResponse(answer.response); });
    Player::Answered<Answer::LeaveClan>().Subscribe(this, [](const auto& answer) { LeaveResponse(answer.response); });
}

// Empties the member rows and puts away both side panels, but leaves the stored profileClan alone.
void ClanProfile::Clear() {
    _members->Clear();
    _profileRequestsPanel->Dismiss();
    _profileHistoryPanel->CloseWarHistoryList();
}

// Stores the clan before testing it, so an answer without one also resets profileClan, and Join
// then has nothing to send. In that case the player gets the clan list instead of a profile.
void ClanProfile::ClanOpen(const std::shared_ptr<Data::Clan>& clan) {
    UI_Clan& screen = *UI_Clan::instanse();
    screen.profileClan = clan;
    if (!clan)
        return ClanList::Request();

    const Membership viewer = Membership::OfPlayer();
    // Two separate conditions: the button is visible only to a player without a clan, and takes
    // presses only while there is room. A clan with exactly clanMaxMembers members shows it
    // disabled.
    SetActive(_profileJoin, !viewer.inClan());
    _profileJoin->SetInteractable(std::ssize(clan->members) < Data::clanMaxMembers);
    for (const Ref<Object>& button : _forMembers)
        button->SetActive(viewer.BelongsTo(clan->id));

    ShowStanding(*clan);
    _members->CreateMembersList(*clan);
    // Either panel may still lie over the profile from before this answer, so both are put away
    // before the screen switches to it.
    _profileRequestsPanel->Dismiss();
    _profileHistoryPanel->CloseWarHistoryList();
    screen.ShowOnly(*this);
}

void ClanProfile::ShowStanding(const Data::Clan& clan) {
    const int required = Data::GetClanNexLevelRequiredXp(clan.level);
    _xpText->SetText(fmt::format("{}/{}", clan.xp, required));
    // A requirement of 0 gives a full bar and avoids dividing by zero. The casts keep the
    // fraction: 150 of 200 fills 0.75, where integer division would give 0.
    _xpBar->SetFill(required == 0 ? 1 : static_cast<float>(clan.xp) / static_cast<float>(required));
    _leveText->SetText(std::to_string(clan.level));
    _trophiesText->SetText(std::to_string(clan.trophies));
    _emblem->Show(clan);
}

void ClanProfile::Join() {
    if (const auto& clan = UI_Clan::instanse()->profileClan)
        Send(Request::JoinClan{clan->id});
}

// Every code but success ends in a notice with the screen left open, including 8 and 9, which mean
// that the request is waiting. Success asks for a sync first and then closes the screen.
void ClanProfile::JoinResponse(int result) {
    if (result != Answer::success)
        return ShowResult(joinNotices, result);
    Player::instanse()->RushSyncRequest();
    UI_Clan::instanse()->Close();
}

// Builds the question from two parts, adding the warning about leadership only for a leader. The
// request is sent from the callback given to the message box, not from here.
void ClanProfile::Leave() {
    std::string question = text("Leave the clan?", "از قبیله خارج میشوید؟");
    if (Membership::OfPlayer().leads())
        question += text(" Leadership will be transfered to somone else.", " رهبری قبیله به شخص دیگری واگذار میشود.");
    MessageBox::Ask(this, question, [] { Send(Request::LeaveClan{}); });
}

void ClanProfile::LeaveResponse(int result) {
    if (result == Answer::success)
        UI_Clan::instanse()->Close();
    else
        ShowResult(leaveNotices, result);
}

} // namespace Velmor::Tarrowind
