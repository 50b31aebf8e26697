/*
 * Fetches the list of past wars and lays it out in rows. `WarHistoryOpen` only sends the request;
 * the panel opens when the answer arrives.
 */
#include "game/screens/social/war/WarHistory.h"

#include "engine/scene/Fields.h"
#include "game/common/Player.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/screens/social/parts/RowList.h"
#include "game/screens/social/war/UI_WarReportItem.h"
#include "protocol/SocialMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(WarHistory);

void WarHistory::Describe(Fields& fields) {
    fields.Add(FIELDS(_warHistoryItems));
    fields.Action("CloseWarHistoryList", this, &WarHistory::CloseWarHistoryList);
}

void WarHistory::OnLoaded() {
    // The answer is heard from here on, whoever sent the request, so the static `WarHistoryOpen`
    // needs no instance.
    Player::Answered<Answer::WarReportList>().Subscribe(
        this, [this](const auto& answer) { OpenWarHistoryList(answer.reports); });
}

void WarHistory::WarHistoryOpen() {
    SoundManager::PlaySound(SoundType::UIClick);
    Send(Request::WarReportList{});
}

void WarHistory::OpenWarHistoryList(const std::vector<Data::ClanWarData>& reports) {
    // An answer can come while the rows of an earlier one still stand, and without this they would
    // be listed twice.
    _warHistoryItems->Clear();
    for (const Data::ClanWarData& war : reports)
        _warHistoryItems->Add<UI_WarReportItem>().Initialize(war);
    object().SetActive(true);
}

void WarHistory::CloseWarHistoryList() {
    object().SetActive(false);
    _warHistoryItems->Clear();
}

} // namespace Velmor::Tarrowind
