/*
 * Shows the list of past battles and hands a chosen one to UI_Scout for replay. Open clears the
 * list and asks the server, and OpenResponse builds one row per report when the answer comes. A
 * row sends its own request, and the answer to that returns here and leads to PlayReply.
 */
#include "game/screens/battle/UI_BattleReports.h"

#include "engine/scene/Fields.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/screens/battle/UI_BattleReportsItem.h"
#include "game/screens/battle/UI_Scout.h"
#include "game/screens/home/HomeEvents.h"
#include "game/world/building/Building.h"
#include "protocol/BattleMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_BattleReports);

void UI_BattleReports::Describe(Fields& fields) {
    fields.Add(FIELDS(_elements, _reportTemplate, _reportsParent, _emptyNote));
    fields.Action("Close", this, &UI_BattleReports::Close);
}

void UI_BattleReports::OnCreate() {
    _instance = this;
    homeEvents.openBattleReports.Subscribe(this, &UI_BattleReports::Open);
    Player::Answered<Answer::BattleReports>().Subscribe(
        this, [this](const Answer::BattleReports& answer) { OpenResponse(answer.reports); });
    Player::Answered<Answer::BattleReport>().Subscribe(this, [this](const Answer::BattleReport& answer) {
        // Any other status is ignored, and the list stays as it is.
        if (answer.status == Answer::success)
            PlayReply(answer.report, answer.player);
    });
}

void UI_BattleReports::Open() {
    ClearItems();
    Send(Request::BattleReports{});
    _active = true;
    _elements->SetActive(true);
}

void UI_BattleReports::OpenResponse(const std::vector<Data::BattleReportItem>& reports) {
    // Clears again although Open already did: two answers in a row would otherwise list the
    // reports twice.
    ClearItems();
    for (const Data::BattleReportItem& report : reports)
        _items.emplace_back(_reportTemplate.Instantiate<UI_BattleReportsItem>(_reportsParent))->Initialize(report);
    _emptyNote->SetActive(reports.empty());
}

void UI_BattleReports::PlayReply(std::shared_ptr<Data::BattleReport> report, std::shared_ptr<Data::Player> player) {
    // With the list closed already, Hide is skipped, so a selected building stays selected.
    if (_active)
        Hide();
    // Read before the call, because the report is moved in the same argument list and the order of
    // evaluation is not fixed.
    const Data::BattleType type = report->type;
    UI_Scout::instanse()->Open(std::move(player), type, std::move(report));
}

void UI_BattleReports::Close() {
    SoundManager::PlaySound(SoundType::UIClick);
    Hide();
}

void UI_BattleReports::ClearItems() {
    DestroyAll(_items);
    _emptyNote->SetActive(false);
}

void UI_BattleReports::Hide() {
    if (Building::selectedInstanse)
        Building::selectedInstanse->Deselected();
    _active = false;
    _elements->SetActive(false);
}

} // namespace Velmor::Tarrowind
