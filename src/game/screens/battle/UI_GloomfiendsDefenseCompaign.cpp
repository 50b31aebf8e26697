/*
 * Runs the defence of the player's own base against waves of gloomfiends. ShowWavePanel draws the
 * waves, and Display builds the battle from those same waves, so the preview has to come first.
 * After the server's confirmation GenerateWave queues one wave and schedules the next, while
 * FeedDeployments passes the queues to the simulation and the server before each step. TestForEnd
 * notes in _held whether the base was held, and BattleEnded uses that for the result.
 */
#include "game/screens/battle/UI_GloomfiendsDefenseCompaign.h"

#include "battle/GloomfiendsDefenseCompaign.h"
#include "data/SharedState.h"
#include "data/Text.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/Language.h"
#include "game/common/Player.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/common/Tutorial.h"
#include "game/common/UI_Animator.h"
#include "game/screens/battle/cards/GloomfiendRoster.h"
#include "game/screens/battle/hud/Readouts.h"
#include "game/screens/battle/hud/ResourceTexts.h"
#include "game/screens/battle/stage/BattleLayout.h"
#include "game/screens/battle/stage/BattleStage.h"
#include "game/screens/battle/stage/HomeGround.h"
#include "game/screens/home/HomeEvents.h"
#include "game/screens/home/UI_Main.h"
#include "game/world/OpenScreens.h"
#include "game/world/actors/BattleActor.h"
#include "game/world/grid/BuildGrid.h"
#include "game/world/walkers/CharacterManager.h"
#include "protocol/BattleMessages.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_GloomfiendsDefenseCompaign);

namespace {

/// Seconds from the decision until the field is cleared, and until the server hears of it.
constexpr float removalDelay = 2;
// Longer than removalDelay, so the cleared field is seen for two seconds before the battle is
// closed.
constexpr float endDelay = 4;

/// Distinct cells, the same number on each edge. The two far edges lie just outside the grid.
std::vector<Vec2i> DrawSpawnPoints() {
    constexpr int onEachEdge = 5;
    std::vector<Vec2i> cells;
    // Repeats until all 20 cells are found, as a cell drawn twice is not added. This ends only if
    // the grid is more than onEachEdge cells long.
    while (std::ssize(cells) < 4 * onEachEdge) {
        // The edge follows from the number of cells held: with 7 cells it is 7 / 5 = 1, so the
        // next cell is (along, gridSize). Edges 2 and 3 swap the coordinates and fix x instead of
        // y.
        const auto edge = std::ssize(cells) / onEachEdge;
        const int along = Random::Range(0, Data::gridSize);
        const int across = edge % 2 == 0 ? 0 : Data::gridSize;
        const Vec2i cell = edge < 2 ? Vec2i(along, across) : Vec2i(across, along);
        if (std::ranges::find(cells, cell) == cells.end())
            cells.push_back(cell);
    }
    return cells;
}

// The setting is only read here. While it is 0, the close button stays hidden in the preparation
// and closing the end panel raises the tutorial event.
bool IsTutorialDue() {
    return Settings::GetInt(Tutorial::Key::pveDefence) == 0;
}

} // namespace

void UI_GloomfiendsDefenseCompaign::Describe(Fields& fields) {
    BattleScreen::Describe(fields);
    fields.Add(FIELDS(_wavePanel, _enemiesText, _wavesText, _waveLootTexts));
    fields.Add(FIELDS(_defendButton, _playerNameText, _progressSlider, _lootTexts, _roster));
    fields.Add(FIELDS(_endLootTexts, _killedRoster));
    fields.Action("CloseWavePanel", this, &UI_GloomfiendsDefenseCompaign::CloseWavePanel);
    fields.Action("PrepareDefense", this, &UI_GloomfiendsDefenseCompaign::PrepareDefense);
    fields.Action("StartBattle", this, &UI_GloomfiendsDefenseCompaign::StartBattle);
}

void UI_GloomfiendsDefenseCompaign::OnCreate() {
    _instance = this;
    // Drawn once per component, so later battles use the same points.
    _spawnPoints = DrawSpawnPoints();
    OpenScreens::Watch(Screen::pveDefense, this, _active);
    OpenScreens::Watch(Screen::pveDefenseBattle, this, _isStarted);
    homeEvents.openWavePanel.Subscribe(this, &UI_GloomfiendsDefenseCompaign::ShowWavePanel);
    // The preview belongs to the main screen: a raid that a late search answer shows goes without it.
    homeEvents.leaving.Subscribe(this, [this] {
        if (_wavePanel->open())
            _wavePanel->Close();
    });
    Player::Answered<Answer::PVEDefenseBattleStart>().Subscribe(this, [this](const auto&) { StartBattleConfirm(); });
    Player::Answered<Answer::PVEDefenseBattleEnd>().Subscribe(this, &UI_GloomfiendsDefenseCompaign::BattleEnded);

    _presenter.died.Subscribe(this, [this](Kind kind, int64_t id) {
        // A hero needs no entry in the killed roster and leaves early. Any other death counts as a
        // gloomfiend, whose local id is turned into the global one that the roster takes first.
        if (kind == Kind::hero)
            return RetireHero(id);
        _killedRoster->Add(_waves.getLocalGloomFiendGlobalID(id), id);
        UpdateLoots();
    });
}

void UI_GloomfiendsDefenseCompaign::SetStatus(bool status) {
    BattleScreen::SetStatus(status);
    Player::SetInPVEDefense(status);
    Data::isGloomFiendDefenseReady = status;
    // Both rosters are emptied on showing as well as on hiding, so they can be filled only after
    // BeginPreparation.
    _roster->Clear();
    _killedRoster->Clear();
}

void UI_GloomfiendsDefenseCompaign::ShowWavePanel() {
    // The waves of a defence that is shown already are not drawn again, and the panel would find nothing to close.
    if (_active)
        return;
    const Player& player = *Player::instanse();
    _waves = GloomfiendWaves(*player.initializationData, player.commandcenterLevel());
    _enemiesText->SetText(std::to_string(_waves.totalEnemies()));
    _wavesText->SetText(std::to_string(_waves.totalWaves()));
    _waveLootTexts->Show(_waves.loot().gold, _waves.loot().power, _waves.loot().wood);
    _wavePanel->Open();
}

void UI_GloomfiendsDefenseCompaign::CloseWavePanel() {
    // The panel still takes taps while it fades over the battle.
    if (!_wavePanel->open())
        return;
    Data::isGloomFiendDefenseReady = false;
    UI_Main::instanse()->SetStatus(true);
    _wavePanel->Close();
    SoundManager::PlaySound(SoundType::UIClick);
}

void UI_GloomfiendsDefenseCompaign::PrepareDefense() {
    if (!_wavePanel->open())
        return;
    // Has to precede Display: it brings the main screen back and clears the ready flag, and
    // Display then reverses both.
    CloseWavePanel();
    Display(*Player::instanse()->data, Data::BattleType::pveDefense);
}

void UI_GloomfiendsDefenseCompaign::Display(const Data::Player& player, Data::BattleType battleType) {
    UI_Main::instanse()->SetStatus(false, true);
    HomeGround::Vacate();
    CharacterManager::instanse()->clearCharacters();
    _battleType = battleType;
    // UpdateLoots can set this flag but not clear it, so it is reset here, before the first call
    // for the new battle.
    _allEnemiesKilled = false;
    _timer = 0;
    _toAddGloomFiends.Clear();
    _toAddHeroes.Clear();

    // Splits 100 percent of the loot evenly: 40 enemies carry 2.5 each. With no enemies the share
    // is 0, which avoids a division by zero.
    const float share = _waves.totalEnemies() > 0 ? 100 / static_cast<float>(_waves.totalEnemies()) : 0;
    std::vector<GloomfiendsDefenseCompaign::LootEntry> carriers;
    for (const auto& gloomFiend : _waves.gloomFiends())
        carriers.push_back({gloomFiend, share});

    BattleLayout layout = BattleLayout::Of(player.buildings, battleType, Data::gridSize);
    _payload.SetOpData(*this, Data::PVEOpponentData{.id = player.id, .buildings = layout.records});
    _gloomFiendsCompaign = std::make_shared<GloomfiendsDefenseCompaign>(
        [](Sim::Resources won) { Send(Request::PVEEnemyKilled{won.gold}); }, BattlePacer::Seed);
    _gloomFiendsCompaign->Initialize(std::move(layout.battleBuildings), std::move(carriers), _presenter.ForBuildings());
    BeginPreparation(_gloomFiendsCompaign, BuildGrid::instanse());

    for (const auto& hero : player.heroes)
        if (hero->summoned && hero->battle_ready)
            if (const std::optional<ItemToAdd> post = _stage->PostHero(Kind::hero, *hero))
                _toAddHeroes.Add(*post);
    for (const auto& gloomFiend : _waves.gloomFiends())
        _roster->Add(gloomFiend->globalID, gloomFiend->id);

    _playerNameText->SetText(Data::DecodeString(player.name));
    _timerPanel->SetActive(false);
    SetActive(_defendButton, true);
    // Overrides BeginPreparation, which has just shown the button.
    SetActive(_closeButton, !IsTutorialDue());
    Player::instanse()->UpdatePVEDefenseResourcesUI();
    UpdateLoots();
}

void UI_GloomfiendsDefenseCompaign::StartBattle() {
    // Returns before anything is changed, so the defend button remains for another tap once the
    // payload is ready.
    if (!_payload.ready())
        return;
    _timerDescription->SetText(text("Next Wave In:", "زمان تا پایان حمله:"));
    UI_Main::instanse()->SetStatus(false);
    SetActive(_defendButton, false);
    EndPreparation();
    Send(Request::PVEDefenseBattleStart{_payload.opponentBytes(), _battleType});
}

void UI_GloomfiendsDefenseCompaign::StartBattleConfirm() {
    // Lets one confirmation through: BeginFighting clears the request, and so does leaving the
    // preparation unfinished. A repeated answer would otherwise bring in an extra wave.
    if (!awaitsStart())
        return;
    BeginFighting();
    RaiseAlarm();
    GenerateWave();
}

void UI_GloomfiendsDefenseCompaign::GenerateWave() {
    if (_waves.exhausted() || _surrender)
        return;
    for (const auto& gloomFiend : _waves.TakeWave()) {
        _roster->Take(gloomFiend->globalID);
        // Each gloomfiend draws its own point, so several of a wave may share a cell.
        PlaceGloomFiend(*gloomFiend, Random::Pick(_spawnPoints));
    }
    // No countdown is set after the last wave. With three waves the timer is set twice, and the
    // third call schedules nothing.
    if (!_waves.exhausted()) {
        _timer = static_cast<float>(_waves.timeToSpawn());
        _nextWave = After(_timer, [this] { GenerateWave(); });
    }
}

// One whose cell is built on is lost to the battle.
void UI_GloomfiendsDefenseCompaign::PlaceGloomFiend(const Data::GloomFiend& gloomFiend, Vec2i cell) {
    if (!_gloomFiendsCompaign->CanAddGloomFiend(cell.x, cell.y))
        return;
    SoundManager::PlaySound(SoundType::UnitReady);
    // Only queued here. It enters the simulation with the next step, through FeedDeployments.
    _toAddGloomFiends.Add({gloomFiend.id, cell.x, cell.y});
}

void UI_GloomfiendsDefenseCompaign::ShowClock() {
    // The countdown is for display only and runs on frame time. The wave itself is brought by the
    // task set in GenerateWave.
    _timerPanel->SetActive(_timer > 0);
    if (_timer > 0) {
        _timer -= Time::delta();
        _timerText->SetText(ClockText(std::round(_timer)));
    }
}

void UI_GloomfiendsDefenseCompaign::FeedDeployments() {
    // Steps without deployments send no frame. The heroes queued in Display go out with the first
    // step.
    if (_toAddGloomFiends.empty() && _toAddHeroes.empty())
        return;
    GloomfiendsDefenseCompaign& battle = *_gloomFiendsCompaign;
    Data::PVEDefenseBattleFrame frame{.frame = battle.frameCount() + 1};
    _toAddGloomFiends.Flush(frame.enemyUnits, _waves.gloomFiends(), &Data::GloomFiend::id,
                            [&](const auto& gloomFiend, int x, int y) {
                                battle.AddGloomFiend(gloomFiend, x, y, _presenter.For(Kind::gloomFiend));
                            });
    _toAddHeroes.Flush(frame.heroes, Player::instanse()->data->heroes, &Data::Hero::databaseID,
                       [&](const auto& hero, int x, int y) {
                           spdlog::debug("HERO{},{}", x, y);
                           battle.AddHero(hero, x, y, _presenter.ForPosted(Kind::hero));
                       });
    Send(Request::PVEDefenseBattleFrame{std::move(frame)});
}

void UI_GloomfiendsDefenseCompaign::TestForEnd() {
    const auto& battle = _gloomFiendsCompaign;
    // FeedDeployments has run earlier in the same step, so a last wave that was still queued is on
    // the grid before the living are looked for.
    _held = _allEnemiesKilled || (_waves.exhausted() && !battle->IsAliveGloomFiendsOnGrid());
    if (_held || battle->townhallDestroyed()) {
        // Stops the stepping at once, so the two tasks below are scheduled only once.
        battle->SetEnd(true);
        // Captures a copy of the shared pointer, which keeps this battle alive until the task is
        // done or dropped, even if a new one takes its place.
        After(removalDelay, [battle] { battle->removeAllGloomFiends(); });
        After(endDelay, [this] { EndBattle(); });
    } else if (_surrender) {
        // A surrender ends without the delays, and only if neither side has won in this step.
        EndBattle();
    }
}

void UI_GloomfiendsDefenseCompaign::UpdateLoots() {
    const auto [carried, lootPercentage] = _gloomFiendsCompaign->GetlootedResources();
    _lootTexts->Show(carried.gold, carried.power, carried.wood);
    // The bar shows what has not been lost: a lootPercentage of 25 gives a fill of 0.75 and the
    // text "75%".
    _progressSlider->SetFill(static_cast<float>(100 - lootPercentage) / 100);
    _percentageText->SetText(fmt::format("{}%", static_cast<int>(_progressSlider->fill() * 100)));
    // Once nothing is carried any more, the flag stays set until the next Display.
    _allEnemiesKilled |= carried.gold <= 0 && carried.power <= 0 && carried.wood <= 0;
}

void UI_GloomfiendsDefenseCompaign::EndBattle() {
    // Without this, a wave already scheduled would still be placed after the end.
    _nextWave.Cancel();
    EndFighting();
    for (const Ref<BattleActor>& hero : _stage->actors(Kind::hero))
        SetActive(hero, false);
    Send(Request::PVEDefenseBattleEnd{_surrender, _gloomFiendsCompaign->frameCount()});
}

void UI_GloomfiendsDefenseCompaign::BattleEnded(const Answer::PVEDefenseBattleEnd& answer) {
    if (!_active)
        return;
    UpdateLoots();
    _endLootTexts->Show(_gloomFiendsCompaign->lootedGold(), answer.lootedPower, answer.lootedWood);
    // If the last gloomfiend and the town hall fall in the same step, _held is true but the result
    // is a defeat.
    ShowEndPanel(_held && !_gloomFiendsCompaign->townhallDestroyed());
}

void UI_GloomfiendsDefenseCompaign::CloseEndPanel() {
    if (IsTutorialDue())
        tutorial().PVEDefence.Raise();
    Close();
}

void UI_GloomfiendsDefenseCompaign::Close() {
    SetStatus(false);
    HomeGround::Return();
    UI_Main::instanse()->SetStatus(true);
    Player::instanse()->SyncData(Player::instanse()->data);
}

bool UI_GloomfiendsDefenseCompaign::HaveUnitLeftToPlace() const {
    return _roster->HasAnyLeft();
}

bool UI_GloomfiendsDefenseCompaign::HaveGloomfiendLeftToPlace() const {
    // Needs at least one gloomfiend actor on the stage besides those left in the roster, so it is
    // false before the first has appeared.
    return !_stage->actors(Kind::gloomFiend).empty() && HaveUnitLeftToPlace();
}

} // namespace Velmor::Tarrowind
