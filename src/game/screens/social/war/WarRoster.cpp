/*
 * Collects the ids of the members picked for a war and sends them as one request. Each row reports
 * its state through WarMemberStatus, which updates the list and then, through ShowCount, the text
 * and the confirm button.
 */
#include "game/screens/social/war/WarRoster.h"

#include "data/Rules.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/Send.h"
#include "game/screens/social/parts/RowList.h"
#include "game/screens/social/war/UI_WarMemberSelect.h"
#include "game/screens/social/war/WarPanel.h"
#include "protocol/SocialMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(WarRoster);

void WarRoster::Describe(Fields& fields) {
    fields.Add(FIELDS(_warMembersSelect, _warMembersCount, _warConfirm));
    fields.Action("WarConfirm", this, &WarRoster::WarConfirm);
}

void WarRoster::Offer(const std::vector<Data::ClanMember>& members) {
    // Picks from an earlier offer would otherwise be sent along with the new ones.
    Clear();
    for (const Data::ClanMember& member : members)
        _warMembersSelect->Add<UI_WarMemberSelect>().Initialize(member);
    ShowCount();
}

void WarRoster::Clear() {
    _membersInWar.clear();
    _warMembersSelect->Clear();
}

void WarRoster::WarMemberStatus(int64_t id, bool isIn) {
    // Repeated reports are harmless: an id is added only if absent, and erasing an absent one
    // changes nothing.
    if (!isIn)
        std::erase(_membersInWar, id);
    else if (std::ranges::count(_membersInWar, id) == 0)
        _membersInWar.push_back(id);
    ShowCount();
}

void WarRoster::ShowCount() {
    const auto count = static_cast<int>(_membersInWar.size());
    // Only the listed sizes can be confirmed, so the button may go dead again as picks are added.
    _warConfirm->SetInteractable(std::ranges::count(Data::clanWarAvailableCounts, count) > 0);
    _warMembersCount->SetText(WarPanel::Versus(count));
}

void WarRoster::WarConfirm() {
    _warConfirm->SetInteractable(false);
    Send(Request::StartWar{_membersInWar});
}

} // namespace Velmor::Tarrowind
