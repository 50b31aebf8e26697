/*
 * Shows one applicant and passes the player's verdict to the list above it. The list disables the
 * row through Allow, sends the verdict and later calls Response with the outcome.
 */
#include "game/screens/social/clan/UI_ClanJoinRequest.h"

#include "data/SocialRecords.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "game/screens/social/clan/JoinRequestList.h"
#include "game/screens/social/parts/PlayerCard.h"
#include "game/screens/social/parts/PlayerTexts.h"
#include "protocol/MessageShapes.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_ClanJoinRequest);

void UI_ClanJoinRequest::Describe(Fields& fields) {
    fields.Add(FIELDS(_card, _acceptButton, _rejectButton));
    // The row must sit somewhere beneath a JoinRequestList, which does the sending and keeps the
    // queue of pending rows.
    fields.Action("Accept", [this] { object().GetInParents<JoinRequestList>()->Decide(*this, true); });
    fields.Action("Reject", [this] { object().GetInParents<JoinRequestList>()->Decide(*this, false); });
}

void UI_ClanJoinRequest::Initialize(const Data::JoinRequest& request, bool havePermission) {
    _id = request.id;
    _card->Show(DecodedName(request.name), request.level, request.trophies);
    Allow(havePermission);
}

void UI_ClanJoinRequest::Allow(bool allowed) {
    _acceptButton->SetInteractable(allowed);
    _rejectButton->SetInteractable(allowed);
}

// Success removes the row whether the applicant was accepted or rejected. On failure both buttons
// come back for another try.
void UI_ClanJoinRequest::Response(int result) {
    if (result == Answer::success)
        object().Destroy();
    else
        Allow(true);
}

} // namespace Velmor::Tarrowind
