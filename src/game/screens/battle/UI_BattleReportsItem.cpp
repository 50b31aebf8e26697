/*
 * Fills one row of the report list from the point of view of the local player, and requests the
 * replay when asked.
 */
#include "game/screens/battle/UI_BattleReportsItem.h"

#include "data/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/Player.h"
#include "game/common/Send.h"
#include "protocol/BattleMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_BattleReportsItem);

void UI_BattleReportsItem::Describe(Fields& fields) {
    fields.Add(FIELDS(_playButton, _nameText, _trophiesText, _attackIcon, _defendIcon));
    fields.Add(FIELDS(_backgroundVictory, _backgroundDefeate));
    fields.Action("Reply", this, &UI_BattleReportsItem::Reply);
}

void UI_BattleReportsItem::Initialize(const Data::BattleReportItem& data) {
    const int64_t me = Player::instanse()->data->id;
    const bool attacked = data.attacker == me;
    const bool defended = data.defender == me;
    // With stars the attacker won, without any the defender did. An attack suffered with 0 stars
    // is thus a victory, and one with 2 stars a defeat.
    const bool victory = data.stars > 0 ? attacked : defended;

    _reportID = data.id;
    _nameText->SetText(Data::DecodeString(data.username));
    _trophiesText->SetText(std::to_string(data.trophies));
    _attackIcon->SetActive(attacked);
    _defendIcon->SetActive(defended);
    _backgroundVictory->SetActive(victory);
    _backgroundDefeate->SetActive(!victory);
    SetActive(_playButton, data.hasReply);
}

void UI_BattleReportsItem::Reply() {
    // Disabled before the request goes out, so that repeated taps do not ask again. Nothing in
    // this class enables it again.
    _playButton->SetInteractable(false);
    Send(Request::BattleReport{_reportID});
}

} // namespace Velmor::Tarrowind
