/*
 * Puts another base on the home grid, to be looked at or as the stage of a stored battle. Open
 * clears the home away and chooses between the two by whether there is a report; both build their
 * battle through SetUp. For a replay, Update then advances the battle until the report's frames
 * are used up. PlayReply and PauseReply switch the pacer, the started flag and the time scale
 * together, and Close restores the time scale and the home.
 */
#include "game/screens/battle/UI_Scout.h"

#include "battle/Replay.h"
#include "data/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/screens/battle/hud/Readouts.h"
#include "game/screens/battle/hud/StarRow.h"
#include "game/screens/battle/stage/BattleLayout.h"
#include "game/screens/battle/stage/BattleStage.h"
#include "game/screens/battle/stage/HomeGround.h"
#include "game/screens/home/HomeEvents.h"
#include "game/screens/home/UI_Main.h"
#include "game/screens/social/UI_Clan.h"
#include "game/world/OpenScreens.h"
#include "game/world/camera/CameraController.h"
#include "game/world/grid/BuildGrid.h"
#include "game/world/walkers/CharacterManager.h"
#include "protocol/BattleMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_Scout);

void UI_Scout::Describe(Fields& fields) {
    fields.Add(FIELDS(_elements, _panelReport, _panelScout, _playButton, _pauseButton, _replayButton));
    fields.Add(FIELDS(_playerNameText, _timerText, _percentageText, _stars, _stage));
    fields.Action("Close", this, &UI_Scout::Close);
    fields.Action("PlayReply", this, &UI_Scout::PlayReply);
    fields.Action("PauseReply", this, &UI_Scout::PauseReply);
    fields.Action("ReplayReort", this, &UI_Scout::ReplayReort);
}

void UI_Scout::OnCreate() {
    _instance = this;
    OpenScreens::Watch(Screen::scout, this, _active);
    Player::Answered<Answer::Scout>().Subscribe(this, [this](const Answer::Scout& answer) {
        // An answer without success is ignored. The null report is what makes Open scout instead
        // of replay.
        if (answer.status == Answer::success)
            Open(answer.player, answer.type, nullptr);
    });
    _presenter.buildingDestroyed.Subscribe(this,
                                           [this] { _percentageText->SetText(PercentageText(_battle->percentage())); });
    _presenter.starGained.Subscribe(this, [this] { _stars->Show(_battle->stars()); });
}

void UI_Scout::Open(std::shared_ptr<Data::Player> player, Data::BattleType type,
                    std::shared_ptr<Data::BattleReport> report) {
    _player = std::move(player);
    _type = type;
    _report = std::move(report);

    UI_Clan& clan = *UI_Clan::instanse();
    // Noted before the clan screen is closed, so that Close knows where to return.
    _backPanel = clan.isActive() ? Player::Panel::clan : Player::Panel::main;
    if (clan.isActive())
        clan.Close();
    if (UI_Main::instanse()->isActive())
        UI_Main::instanse()->SetStatus(false);
    // The home has to make room before the layout is built, because the stage uses the same grid.
    HomeGround::VacateForStranger();
    CharacterManager::instanse()->clearCharacters();
    _active = true;
    _elements->SetActive(true);

    _playerNameText->SetText(Data::DecodeString(_player->name));
    _panelReport->SetActive(_report != nullptr);
    _panelScout->SetActive(_report == nullptr);
    if (_report)
        Display();
    else
        PlaceBuildings();
    CameraController::instanse()->Snap();
}

// A base that is only looked at is a battle that never starts.
void UI_Scout::PlaceBuildings() {
    SetUp(BattleLayout::Of(_player->buildings, _type, Data::gridSize));
}

// Also serves a repeated replay, so every readout that the last run changed is set back here.
void UI_Scout::Display() {
    SetUp(BattleLayout::Of(*_report));
    _timerText->SetText(ClockText(Data::battleDuration));
    _percentageText->SetText(PercentageText(0));
    _stars->Show(0);
    Offer(_playButton);
}

void UI_Scout::SetUp(BattleLayout layout) {
    // A battle cannot be wound back, so each run gets a new one. The seed is the same constant
    // every time.
    _battle = std::make_shared<Battle>(nullptr, BattlePacer::Seed);
    _battle->Initialize(std::move(layout.battleBuildings), _presenter.ForBuildings());
    _stage->Build(_battle, BuildGrid::instanse());
    _isStarted = false;
    _pacer.Restart();
    // The pacer is left at its start and paused, so nothing moves until PlayReply.
    _pacer.Pause();
}

void UI_Scout::Update() {
    if (!_isStarted)
        return;
    // Needs a report, which is read here without a test, so a replay may only be started after
    // Open was given one. The check comes before the step: with 600 total frames, the last step is
    // taken at a count of 599, and the replay ends once the count reads 600.
    if (_battle->frameCount() >= _report->totalFrames)
        return EndReply();

    // Counts down: for a duration of 180 and 30 seconds played, the clock shows 150.
    _timerText->SetText(ClockText(Data::battleDuration - _pacer.seconds()));
    // At most one step is taken per update, while the stage is refreshed on each one.
    if (_pacer.IsStepDue(_battle->frameCount()))
        ReplayFrame(*_battle, *_report,
                    {.unit = _presenter.For(Sim::TargetType::unit),
                     .hero = _presenter.For(Sim::TargetType::hero),
                     .opHero = _presenter.For(Sim::TargetType::opHero),
                     .spell = _presenter.ForSpells()});
    _stage->Refresh();
}

void UI_Scout::PlayReply() {
    _pacer.Resume();
    _isStarted = true;
    Time::SetScale(1);
    Offer(_pauseButton);
}

void UI_Scout::PauseReply() {
    _pacer.Pause();
    _isStarted = false;
    Time::SetScale(0);
    Offer(_playButton);
}

// Display builds a new battle first, since the old one already stands at its last frame.
void UI_Scout::ReplayReort() {
    Display();
    PlayReply();
}

void UI_Scout::EndReply() {
    // Stops the updates but keeps the stage, so the final state stays in view behind the replay
    // button.
    _isStarted = false;
    _stage->RemoveBars();
    _stage->Halt();
    Offer(_replayButton);
}

void UI_Scout::Offer(const Ref<Button>& button) {
    for (const Ref<Button>& each : {_playButton, _pauseButton, _replayButton})
        SetActive(each, each == button);
}

void UI_Scout::Close() {
    _active = _isStarted = false;
    // A paused replay leaves the time scale at 0, which would otherwise carry over to the home
    // screen.
    Time::SetScale(1);
    // The foreign base goes before the home returns, as both stand on the same grid.
    _stage->Clear();
    HomeGround::Return();
    _elements->SetActive(false);

    Player& player = *Player::instanse();
    player.isReturnFromBattle = true;
    player.SyncData(player.data);
    UI_Main::instanse()->SetStatus(true);
    if (_backPanel == Player::Panel::clan)
        homeEvents.openClan.Raise();
}

} // namespace Velmor::Tarrowind
