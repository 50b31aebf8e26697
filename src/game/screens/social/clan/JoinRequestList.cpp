/*
 * Lists the requests to join and sends the player's decision on each. RequestsOpen asks for the
 * list, whose answer fills the rows and shows the panel. Decide then queues the row and sends the
 * verdict, and Decided hands each answer to the row at the front of the queue.
 */
#include "game/screens/social/clan/JoinRequestList.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/screens/social/UI_Clan.h"
#include "game/screens/social/clan/UI_ClanJoinRequest.h"
#include "game/screens/social/parts/Membership.h"
#include "game/screens/social/parts/RowList.h"
#include "protocol/SocialMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(JoinRequestList);

void JoinRequestList::Describe(Fields& fields) {
    fields.Add(FIELDS(_requestItems, _profileRequestsClose));
    fields.Action("CloseRequestsList", this, &JoinRequestList::CloseRequestsList);
}

void JoinRequestList::OnLoaded() {
    Player::Answered<Answer::JoinRequests>().Subscribe(
        this, [this](const auto& answer) { OpenRequestsList(answer.requests); });
    Player::Answered<Answer::JoinResponse>().Subscribe(this, [this](const auto& answer) { Decided(answer.response); });
}

void JoinRequestList::RequestsOpen() {
    Send(Request::JoinRequests{});
}

void JoinRequestList::OpenRequestsList(const std::vector<Data::JoinRequest>& requests) {
    _waiting.clear();
    _requestItems->Clear();
    const Membership viewer = Membership::OfPlayer();
    // Viewers without the right still see the rows, but with both buttons disabled.
    const bool havePermission = viewer.inClan() && viewer.May(Data::clanRanksWithAcceptJoinRequstsPermission);
    for (const Data::JoinRequest& request : requests)
        _requestItems->Add<UI_ClanJoinRequest>().Initialize(request, havePermission);
    // Undoes CloseRequestsList, which disables this button on the way out.
    _profileRequestsClose->SetInteractable(true);
    object().SetActive(true);
}

// Does not hide the panel itself: it reopens the clan screen, and ClanProfile::ClanOpen dismisses
// the panel when the profile arrives. The disabled button stops a second press meanwhile.
void JoinRequestList::CloseRequestsList() {
    _profileRequestsClose->SetInteractable(false);
    UI_Clan::instanse()->Open();
}

void JoinRequestList::Dismiss() {
    object().SetActive(false);
    _requestItems->Clear();
}

// The row is disabled before sending, so it cannot be decided twice while its answer is pending.
// Rows must be queued in the order of sending, since Decided relies on it.
void JoinRequestList::Decide(UI_ClanJoinRequest& row, bool accept) {
    SoundManager::PlaySound(SoundType::UIClick);
    row.Allow(false);
    _waiting.push_back(&row);
    Send(Request::JoinResponse{row.id(), accept});
}

void JoinRequestList::Decided(int result) {
    if (_waiting.empty())
        return;
    // The entry is removed even if its row is gone by now; otherwise every later answer would go
    // to the wrong row.
    const Ref<UI_ClanJoinRequest> row = _waiting.front();
    _waiting.pop_front();
    if (row)
        row->Response(result);
}

} // namespace Velmor::Tarrowind
