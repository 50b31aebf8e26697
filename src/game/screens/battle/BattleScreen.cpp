/*
 * Drives the shared course of a live battle: preparation, a request to start, stepping, a request
 * to end and the result panel. BeginPreparation, EndPreparation, BeginFighting, EndFighting and
 * ShowEndPanel move it along in that order, and Update picks its work from the flags they set.
 * Between EndPreparation and BeginFighting neither flag is set, so the stage is refreshed while
 * nothing steps. SetStatus(false) breaks the course off at whatever point it has reached.
 */
#include "game/screens/battle/BattleScreen.h"

#include "ads/Corvanta.h"
#include "battle/Simulation.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/Player.h"
#include "game/common/Send.h"
#include "game/screens/battle/hud/Readouts.h"
#include "game/screens/battle/hud/ResultPanel.h"
#include "game/screens/battle/stage/BattleStage.h"
#include "game/screens/home/HomeEvents.h"
#include "game/world/grid/IsoGrid.h"
#include "game/world/walkers/BuilderManager.h"
#include "game/world/walkers/CharacterManager.h"
#include "protocol/ArmyMessages.h"

namespace Velmor::Tarrowind {

void BattleScreen::Describe(Fields& fields) {
    fields.Add(FIELDS(_elements, _infoPanel, _damagePanel, _endPanel, _stage));
    fields.Add(FIELDS(_timerPanel, _timerText, _timerDescription, _percentageText));
    fields.Add(FIELDS(_closeButton, _surrenderButton, _okButton));
}

void BattleScreen::Start() {
    _closeButton->onClick.Subscribe(this, &BattleScreen::Close);
    _surrenderButton->onClick.Subscribe(this, &BattleScreen::Surrender);
    _okButton->onClick.Subscribe(this, &BattleScreen::CloseEndPanel);
}

void BattleScreen::Update() {
    if (!_active || !_simulation || _simulation->end())
        return;
    if (_isStarted) {
        ShowClock();
        // At most one step runs per drawn frame. Deployments go in before ExecuteFrame, so that
        // they are there for the step they are numbered for.
        if (_pacer.IsStepDue(_simulation->frameCount())) {
            FeedDeployments();
            _simulation->ExecuteFrame();
            TestForEnd();
        }
    } else if (_readyToStart) {
        ShowPreparation();
    }
    _stage->Refresh();
    // Reached once per battle: from the next drawn frame on, the check at the top returns early.
    if (_simulation->end())
        _stage->Halt();
}

void BattleScreen::BeginPreparation(std::shared_ptr<Simulation> simulation, Ref<IsoGrid> grid) {
    SetStatus(true);
    _simulation = std::move(simulation);
    _stage->Build(_simulation, std::move(grid));

    _percentageText->SetText(PercentageText(0));
    _damagePanel->SetActive(false);
    SetActive(_closeButton, true);
    SetActive(_surrenderButton, false);
    _surrender = _startRequested = _isStarted = false;
    _readyToStart = true;
    _pacer.Restart();
}

void BattleScreen::EndPreparation() {
    _damagePanel->SetActive(true);
    SetActive(_closeButton, false);
    SetActive(_surrenderButton, true);
    _readyToStart = false;
    _startRequested = true;
    _pacer.Restart();
}

void BattleScreen::BeginFighting() {
    _startRequested = false;
    _isStarted = true;
}

void BattleScreen::RaiseAlarm() {
    CharacterManager::instanse()->Attack();
    BuilderManager::instanse()->Attack();
    homeEvents.alarmRaised.Raise();
}

void BattleScreen::EndFighting() {
    SetActive(_closeButton, false);
    SetActive(_surrenderButton, false);
    // Keeps Update from stepping this simulation again. After a normal end ShowEndPanel comes
    // through here a second time, which only sets the same values again.
    _simulation->SetEnd(true);
    _isStarted = false;
}

void BattleScreen::ShowEndPanel(bool victory) {
    // The server has the last word, also on a battle that still runs here.
    EndFighting();
    _stage->RemoveBars();
    _infoPanel->SetActive(false);
    _endPanel->Show(victory);
    Corvanta::ShowInterestitial(Corvanta::Placeholders::LevelComplete);
}

void BattleScreen::SetStatus(bool status) {
    if (status) {
        SetActive(_endPanel, false);
        _infoPanel->SetActive(true);
    } else {
        _isStarted = _readyToStart = false;
        // Delayed tasks are dropped before the stage is cleared, so that none acts on a closed
        // battle.
        CancelTasks();
        _stage->Clear();
    }
    _active = status;
    _elements->SetActive(status);
}

void BattleScreen::RetireHero(int64_t databaseID) {
    // An id that matches no hero changes nothing here, but the request is still sent.
    for (const auto& hero : Player::instanse()->data->heroes)
        if (hero->databaseID == databaseID)
            hero->battle_ready = false;
    Send(Request::HeroRegen{databaseID});
}

} // namespace Velmor::Tarrowind
