/*
 * Runs the attack on another player's base, from the display of the opponent to the result.
 * Display builds the battle and starts the preparation, StartBattle sends the request, and
 * StartBattleConfirm fills in the trophies and loot that the server names. From then on the base
 * class calls FeedDeployments and TestForEnd around each step, and EndBattle asks the server for
 * the result that BattleEnded shows. The simulation, the stage and the request payload come from
 * one BattleLayout, so they describe the same buildings.
 */
#include "game/screens/battle/UI_Battle.h"

#include "battle/Battle.h"
#include "data/Text.h"
#include "engine/graphics/Atlas.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/Language.h"
#include "game/common/MessageBox.h"
#include "game/common/Player.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/common/Tutorial.h"
#include "game/screens/battle/UI_Search.h"
#include "game/screens/battle/cards/DeployBar.h"
#include "game/screens/battle/hud/CloudCurtain.h"
#include "game/screens/battle/hud/DeploymentGuide.h"
#include "game/screens/battle/hud/Readouts.h"
#include "game/screens/battle/hud/ResourceTexts.h"
#include "game/screens/battle/hud/StarRow.h"
#include "game/screens/battle/stage/BattleLayout.h"
#include "game/screens/battle/stage/BattleStage.h"
#include "game/screens/battle/stage/HomeGround.h"
#include "game/screens/home/UI_Main.h"
#include "game/world/OpenScreens.h"
#include "game/world/building/Building.h"
#include "game/world/building/BuildingLook.h"
#include "game/world/camera/CameraController.h"
#include "game/world/grid/BuildGrid.h"
#include "game/world/obstacles/ObstacleBuildingManager.h"
#include "protocol/BattleMessages.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_Battle);

namespace {

constexpr int64_t tutorialOpponentID = 971;

// Handed to the battle as its loot callback. The won amounts are added to the player's own totals
// and reported to the server in the same call, so the two must stay in step.
void CollectLoot(Sim::Resources won) {
    Player& player = *Player::instanse();
    player.SetGold(player.gold() + won.gold);
    player.SetPower(player.power() + won.power);
    player.SetWood(player.wood() + won.wood);
    Send(Request::PVEEnemyKilled{won.gold, won.power, won.wood});
}

} // namespace

void UI_Battle::Describe(Fields& fields) {
    AttackScreen::Describe(fields);
    fields.Add(FIELDS(_playerNameText, _lootTexts, _winTrophiesText, _looseTrophiesText, _stars));
    fields.Add(FIELDS(_findButton, _findCostText, _endStars, _endLootTexts, _endTrophiesText, _clouds, _guide));
    fields.Action("Find", this, &UI_Battle::Find);
}

void UI_Battle::OnCreate() {
    AttackScreen::OnCreate();
    _instance = this;
    OpenScreens::Watch(Screen::battle, this, _active);
    Player::Answered<Answer::BattleStart>().Subscribe(this, &UI_Battle::StartBattleConfirm);
    Player::Answered<Answer::BattleEnd>().Subscribe(this, &UI_Battle::BattleEnded);

    _presenter.buildingDamaged.Subscribe(this, &UI_Battle::UpdateLoots);
    _presenter.buildingDestroyed.Subscribe(this,
                                           [this] { _percentageText->SetText(PercentageText(_battle->percentage())); });
    _presenter.starGained.Subscribe(this, [this] { _stars->Show(_battle->stars()); });
    _presenter.died.Subscribe(this, [](Kind kind, int64_t id) {
        // Deaths of other kinds pass without action here. The defending hero is posted as opHero,
        // so its death does not retire one of the player's own.
        if (kind == Kind::hero)
            RetireHero(id);
    });
    deployBar().kindChosen.Subscribe(this, [this](const DeployKind& kind) {
        if (std::holds_alternative<Data::UnitID>(kind))
            _guide->UnitSelected();
    });
}

void UI_Battle::SetStatus(bool status) {
    AttackScreen::SetStatus(status);
    Player::SetInBattle(status);
}

bool UI_Battle::Display(std::shared_ptr<Data::Player> player, const Data::List<Data::Building>& buildings,
                        int64_t defender, Data::BattleType battleType) {
    // Comes before any change of screen or data, so that a refusal leaves the player where they
    // were.
    if (!checkUnitAvailable()) {
        ReportNoUnits();
        return false;
    }
    UI_Main::instanse()->SetStatus(false);
    HomeGround::VacateForStranger();
    _opponentPlayerData = std::move(player);
    _battleType = battleType;

    BattleLayout layout = BattleLayout::Of(buildings, battleType, Data::gridSize);
    _payload.SetOpData(*this, Data::OpponentData{.id = defender, .buildings = layout.records});
    _battle = std::make_shared<Battle>(CollectLoot, BattlePacer::Seed);
    // Moves the buildings out of the layout, which must not be read for them afterwards.
    _battle->Initialize(std::move(layout.battleBuildings), _presenter.ForBuildings());
    // Needs an initialised battle, and builds the stage that the posting of the hero and the
    // ruined command center below rely on. It also shows the close button, so the tutorial can
    // hide it only further down.
    BeginPreparation(_battle, BuildGrid::instanse());
    PostDefendingHero();
    RuinFirstCommandCenter();
    CameraController::instanse()->Snap();
    _clouds->CloudsAnimOut();

    ShowOpponent(*_opponentPlayerData);
    // Only a normal battle costs gold. The charge comes before UpdateResourcesUI, so that the new
    // total is the one shown.
    if (battleType == Data::BattleType::normal)
        ChargeSearch();
    Player::instanse()->UpdateResourcesUI();
    SetActive(_findButton, battleType == Data::BattleType::normal && !tutorial().isPvPTutorial);
    SetActive(_closeButton, !tutorial().isPvPTutorial);
    // The call to front() requires at least one button in the deploy bar by now.
    _guide->Begin(*_stage, &deployBar().buttons().front()->object());
    return true;
}

void UI_Battle::ShowOpponent(const Data::Player& player) {
    _playerNameText->SetText(player.id == tutorialOpponentID ? "Gloomified Base" : Data::DecodeString(player.name));
    const auto [win, lose] = Data::GetBattleTrophies(Player::instanse()->data->trophies, player.trophies);
    _winTrophiesText->SetText(std::to_string(win));
    // The loss is written with a minus sign in front: a value of 12 reads "-12".
    _looseTrophiesText->SetText(fmt::format("-{}", lose));
    _stars->Show(0);
    UpdateLoots();
}

void UI_Battle::PostDefendingHero() {
    // Drops a hero still queued from an earlier opponent. Only the first hero of the list defends,
    // and none is queued if the stage finds no post for it.
    _toAddOpHeroes.Clear();
    if (const auto& heroes = _opponentPlayerData->heroes; !heroes.empty())
        if (const std::optional<ItemToAdd> post = _stage->PostHero(Kind::opHero, *heroes.front()))
            _toAddOpHeroes.Add(*post);
}

void UI_Battle::RuinFirstCommandCenter() {
    const Ref<Building> commandCenter = _stage->grid().getBuilding(Data::BuildingID::commandcenter);
    // Happens once: the setting becomes 1 after the first ruin. Without a command center the
    // setting stays as it is, so a later display tries again.
    if (!commandCenter || Settings::GetInt(Tutorial::Key::pvp) != 0)
        return;
    commandCenter->look().SetController(Controller::Find(tutorial().RuinAnimator));
    Settings::SetInt(Tutorial::Key::pvp, 1);
}

void UI_Battle::ChargeSearch() {
    Player& player = *Player::instanse();
    player.SetGold(player.gold() - UI_Search::cost());
    UI_Search::ShowCost(*_findCostText, *_findButton);
}

void UI_Battle::UpdateLoots() {
    const auto [looted, lootable] = _battle->GetlootedResources();
    // Shows the rest and not the gain: with 500 gold lootable and 120 looted, the text gives 380.
    _lootTexts->Show(lootable.gold - looted.gold, lootable.power - looted.power, lootable.wood - looted.wood);
}

void UI_Battle::Find() {
    // Ends the preparation without a start request, so Update no longer calls ShowPreparation
    // while the search runs.
    _readyToStart = false;
    SetActive(_findButton, false);
    SetActive(_closeButton, false);
    UI_Search::instanse()->Find();
}

void UI_Battle::NoTarget() {
    _clouds->Part();
    Close();
    MessageBox::Notice(text("There is no target to attack at this moment. Please try again later.",
                            "در حال حاضر هدفی برای حمله پیدا نشد."));
}

void UI_Battle::StartBattle() {
    EndPreparation();
    _timerDescription->SetText(text("Battle Ends In:", "زمان تا پایان حمله:"));
    _timerText->SetText(ClockText(Data::battleDuration));
    SetActive(_findButton, false);
    // EndPreparation has just shown this button, so the tutorial's exception has to come after it.
    SetActive(_surrenderButton, !tutorial().isPvPTutorial);
    Send(Request::BattleStart{_payload.opponentBytes(), _battleType});
}

void UI_Battle::StartBattleConfirm(const Answer::BattleStart& answer) {
    // A start that is not accepted leaves the trophies and storages of the battle untouched and
    // raises no alarm.
    if (!AcceptStart(answer.confirmed()))
        return;
    _battle->winTrophies = answer.winTrophies;
    _battle->loseTrophies = answer.loseTrophies;
    _battle->SetLootStorages(answer.buildings);
    RaiseAlarm();
}

void UI_Battle::OnPlacing(const DeployButton& button) {
    if (!button.isSpell())
        SoundManager::PlaySound(SoundType::UnitReady);
}

void UI_Battle::OnPlaced(const DeployButton& button, int64_t) {
    if (!button.isSpell())
        _guide->tutorialTaped();
}

void UI_Battle::ShowClock() {
    // The pacer was restarted with the start request, so the wait for the answer counts as battle
    // time: 20 seconds after the request, the clock stands at battleDuration less 20.
    _timerText->SetText(ClockText(Data::battleDuration - _pacer.seconds()));
}

// The defending hero waits for the player's first deployment.
void UI_Battle::FeedDeployments() {
    if (!hasDeployments())
        return;
    // Numbered for the step about to run: with a frame count of 41, these deployments are sent as
    // frame 42.
    Data::BattleFrame frame{.frame = _battle->frameCount() + 1};
    FeedUnits(frame.units);
    FeedHeroes(frame.heroes);
    // The same queue fills the message and the local battle, so both get the hero at the same cell
    // and in the same frame.
    _toAddOpHeroes.Flush(
        frame.opHeroes, _opponentPlayerData->heroes, &Data::Hero::databaseID,
        [&](const auto& hero, int x, int y) { _battle->AddOpHero(hero, x, y, _presenter.ForPosted(Kind::opHero)); });
    FeedSpells(frame.spells);
    Send(Request::BattleFrame{std::move(frame)});
}

void UI_Battle::TestForEnd() {
    // Tested before surrender, so a battle that completes in the very step after the tap is
    // reported as not surrendered. An army that is spent, on the other hand, is reported as a
    // surrender.
    if (_battle->timeUp() || _battle->complete())
        EndBattle(false, _battle->frameCount());
    else if (_surrender || isArmySpent())
        EndBattle(true, _battle->frameCount());
}

void UI_Battle::EndBattle(bool surrender, int surrenderFrame) {
    // Sets the simulation's end, so no further step leads back to TestForEnd and the request below
    // goes out once.
    EndFighting();
    _battle->SetSurrender(surrender);
    Send(Request::BattleEnd{surrender, surrenderFrame});
}

void UI_Battle::BattleEnded(const Answer::BattleEnd& answer) {
    spdlog::info("Battle End requested from server");
    // An answer that arrives after the screen was closed is dropped.
    if (!_active)
        return;
    UpdateLoots();
    _endLootTexts->Show(answer.lootedGold, answer.lootedPower, answer.lootedWood);
    _endTrophiesText->SetText(std::to_string(answer.trophies));
    _endStars->Show(answer.stars);

    // A single star is enough for a victory.
    const bool victory = answer.stars > 0;
    SoundManager::PlaySound(victory ? SoundType::BattleWin : SoundType::BattleFail);
    ShowEndPanel(victory);
}

void UI_Battle::Close() {
    SetStatus(false);
    HomeGround::Return();
    UI_Main::instanse()->SetStatus(true);
    Player::instanse()->isReturnFromBattle = true;
    SoundManager::PlaySound(SoundType::UIClick);
}

void UI_Battle::CloseEndPanel() {
    Close();
    // Follows Close, which has brought back the home ground by then.
    ObstacleBuildingManager::instance()->CreateObstacles(true);
    if (tutorial().isPvPTutorial) {
        _guide->End();
        tutorial().endPVPTutorial.Raise();
    }
}

void UI_Battle::ShowLog(std::string_view message) {
    spdlog::debug("{}", message);
}

} // namespace Velmor::Tarrowind
