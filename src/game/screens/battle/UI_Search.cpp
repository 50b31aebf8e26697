/*
 * Looks for an opponent and hands the one that is found to UI_Battle. Opening the panel shows the
 * price and bars the button if the player lacks the gold; Find sends the request, and the answer
 * arrives later through the subscription made in OnCreate. FindResponded then either closes the
 * panel and builds the battle, or reports that there is no target.
 */
#include "game/screens/battle/UI_Search.h"

#include "battle/BattleBuildings.h"
#include "data/Rules.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/Player.h"
#include "game/common/Price.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/common/Tutorial.h"
#include "game/common/UI_Animator.h"
#include "game/screens/battle/UI_Battle.h"
#include "game/screens/battle/hud/CloudCurtain.h"
#include "game/screens/home/HomeEvents.h"
#include "game/screens/home/UI_Main.h"
#include "game/world/OpenScreens.h"
#include "protocol/BattleMessages.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_Search);

void UI_Search::Describe(Fields& fields) {
    fields.Add(FIELDS(_elements, _findButton, _costText, _searchGlass));
    fields.Action("Find", this, &UI_Search::Find);
    fields.Action("Close", this, &UI_Search::Close);
}

void UI_Search::OnCreate() {
    _instance = this;
    homeEvents.openSearch.Subscribe(this, [this] { SetStatus(true); });
    Player::Answered<Answer::BattleFind>().Subscribe(
        this, [this](const Answer::BattleFind& answer) { FindResponded(answer.target, answer.opponent); });
}

int UI_Search::cost() {
    return Data::GetBattleSearchCost(Sim::CommandCenterLevel(Player::instanse()->data->buildings));
}

bool UI_Search::ShowCost(Text& costText, Button& findButton) {
    // Gold equal to the price is enough: at a cost of 250, a player with 250 can search and one
    // with 249 cannot.
    const bool affordable = Player::instanse()->gold() >= cost();
    costText.SetText(std::to_string(cost()));
    TintPrice(costText, affordable);
    findButton.SetInteractable(affordable);
    return affordable;
}

void UI_Search::SetStatus(bool status) {
    if (status) {
        // Forgotten at each opening, so the opponent shown last may be offered again.
        _lastTarget = 0;
        Check();
        // Opening always runs, while closing is skipped for a panel that is not open.
        _elements->Open();
    } else if (_active) {
        _elements->Close();
    }
    _active = status;
}

void UI_Search::Check() {
    _searchGlass->SetActive(!ShowCost(*_costText, *_findButton));
}

void UI_Search::Find() {
    // Tested before anything is sent, so no search is made for a player who could not attack.
    if (!UI_Battle::checkUnitAvailable()) {
        UI_Battle::ReportNoUnits();
        return Close();
    }
    SoundManager::PlaySound(SoundType::UIClick);
    // Keeps a second tap from sending another search before the first is answered. Check sets the
    // button anew at the next opening.
    _findButton->SetInteractable(false);
    _searchGlass->SetActive(true);
    UI_Battle::instanse()->clouds().CloudsAnimIn();
    if (tutorial().isPvPTutorial)
        Send(Request::TutorialBattleFind{});
    else
        Send(Request::BattleFind{});
}

void UI_Search::FindResponded(int64_t target, const std::shared_ptr<Data::OpponentData>& opponent) {
    // A search that was left for another battle or a replay ends unseen: both would stand on the same base.
    if (OpenScreens::AnyOpen({Screen::pveAttack, Screen::pveDefense, Screen::scout}))
        return spdlog::info("A search answer came during another battle.");
    UI_Battle& screen = *UI_Battle::instanse();
    // An opponent that repeats counts as none: if 42 was shown last and 42 comes again, the player
    // is told that there is no target.
    if (target <= 0 || target == _lastTarget || !opponent || !opponent->data || !opponent->buildings) {
        screen.NoTarget();
        return spdlog::info("No target found.");
    }
    SetStatus(false);
    // The target is remembered only if its battle was built. Otherwise the main screen must come
    // back, because the panel is already closed.
    if (screen.Display(opponent->data, *opponent->buildings, target, Data::BattleType::normal))
        _lastTarget = target;
    else
        UI_Main::instanse()->SetStatus(true);
}

void UI_Search::Close() {
    // The panel still takes taps while it fades over the battle.
    if (UI_Battle::instanse()->isActive())
        return;
    SoundManager::PlaySound(SoundType::UIClick);
    SetStatus(false);
    UI_Main::instanse()->SetStatus(true);
}

} // namespace Velmor::Tarrowind
