/*
 * Shows the outcome of a past war and asks the server for its full report when pressed.
 */
#include "game/screens/social/war/UI_WarReportItem.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "game/common/Send.h"
#include "game/screens/social/war/WarOutcome.h"
#include "protocol/SocialMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_WarReportItem);

void UI_WarReportItem::Describe(Fields& fields) {
    fields.Add(FIELDS(_outcome, _detailsButton));
    fields.Action("Clicked", this, &UI_WarReportItem::Clicked);
}

void UI_WarReportItem::Initialize(const Data::ClanWarData& war) {
    _warID = war.id;
    _outcome->Show(war);
    SetActive(_detailsButton, war.hasReport);
}

void UI_WarReportItem::Clicked() {
    // Stops a second request from the same row. Nothing here enables the button again; the history
    // makes new rows for each answer.
    _detailsButton->SetInteractable(false);
    Send(Request::WarReport{_warID});
}

} // namespace Velmor::Tarrowind
