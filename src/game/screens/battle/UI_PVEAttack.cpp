/*
 * Runs an attack on a campaign area, from the tap that opens it to the return to the base.
 * ShowAttackScreen picks the area, Display turns its records into a layout and a battle, and
 * SpawnEnemies queues the gloomfiends, which FeedDeployments later hands to the battle along with
 * the player's troops. The server is told of the start, the deployments, the kills and the end,
 * and the end panel waits for its answer to the last of these. The steps after Display share the
 * grid and the battle that it sets, so it must have succeeded before they run.
 */
#include "game/screens/battle/UI_PVEAttack.h"

#include "battle/PVEAttackBattle.h"
#include "data/SharedState.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/MessageBox.h"
#include "game/common/Player.h"
#include "game/common/Send.h"
#include "game/common/Tutorial.h"
#include "game/screens/battle/cards/DeployBar.h"
#include "game/screens/battle/hud/Readouts.h"
#include "game/screens/battle/stage/BattleLayout.h"
#include "game/screens/battle/stage/BattleStage.h"
#include "game/screens/home/HomeEvents.h"
#include "game/screens/home/UI_CampaignMissions.h"
#include "game/screens/home/UI_Main.h"
#include "game/world/OpenScreens.h"
#include "game/world/actors/Hero.h"
#include "game/world/building/Building.h"
#include "game/world/campaign/CampaignGrid.h"
#include "game/world/campaign/CampaignManager.h"
#include "game/world/grid/BuildGrid.h"
#include "protocol/BattleMessages.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_PVEAttack);

namespace {

/// Seconds from the decision until the field is cleared, and until the server hears of it.
constexpr float removalDelay = 2;
constexpr float endDelay = 5;

bool IsHouse(const Ref<Building>& building) {
    return building->id == Data::BuildingID::gloomfiendhouse;
}

/// -1 for a gloomfiend of no house.
int64_t HouseOf(const CampaignGrid& area, int64_t gloomfiendID) {
    for (const BuildingWithGloomfiends& house : area.BuildingWithGloomfiends)
        if (std::ranges::count(house.gloomFiends, gloomfiendID, &Data::GloomFiend::id) > 0)
            return house.buildingID;
    return -1;
}

bool IsTutorialDue() {
    return Settings::GetInt(Tutorial::Key::pveAttack) == 0;
}

} // namespace

void UI_PVEAttack::Describe(Fields& fields) {
    AttackScreen::Describe(fields);
    fields.Add(FIELDS(_progressSlider, _usedArmy, _progressBar, _progressText));
}

void UI_PVEAttack::OnCreate() {
    AttackScreen::OnCreate();
    _instance = this;
    OpenScreens::Watch(Screen::pveAttack, this, _active);
    homeEvents.campaignChosen.Subscribe(this, &UI_PVEAttack::Choose);
    // Dropping the choice goes the same way as making one, with -1 standing for no area.
    homeEvents.campaignDropped.Subscribe(this, [this] { Choose(-1); });
    UI_CampaignMissions::attackClicked.Subscribe(this, &UI_PVEAttack::ShowAttackScreen);
    Player::Answered<Answer::PVEAttackStart>().Subscribe(
        this, [this](const Answer::PVEAttackStart& answer) { AcceptStart(answer.confirmed()); });
    Player::Answered<Answer::PVEAttackEnd>().Subscribe(this, [this](const Answer::PVEAttackEnd&) { BattleEnded(); });

    // The houses stay in view until the first gloomfiend enters the battle; other kinds do not
    // touch them.
    _presenter.entered.Subscribe(this, [this](Kind kind) {
        if (kind == Kind::gloomFiend)
            HideHouses();
    });
    _presenter.died.Subscribe(this, [this](Kind kind, int64_t id) {
        if (kind == Kind::gloomFiend)
            GloomfiendDied(id);
        else if (kind == Kind::hero)
            HeroDied(id);
    });
}

void UI_PVEAttack::SetStatus(bool status) {
    AttackScreen::SetStatus(status);
    Data::isPVEAttack = status;
}

// A new choice is ignored while the attack is open, because StartBattle still sends this number
// and it has to name the area that was built.
void UI_PVEAttack::Choose(int campaignNumber) {
    if (!_active)
        _campaignNumber = campaignNumber;
}

void UI_PVEAttack::ShowAttackScreen() {
    if (IsTutorialDue()) {
        tutorial().PVEAttack.Raise();
        // While the tutorial is due, area 0 replaces whatever the player had chosen.
        _campaignNumber = 0;
    }
    // Catches only an army without any unit at all. Display tests again for units that can be
    // used, and has its own message for that.
    if (Player::instanse()->data->units.empty())
        return MessageBox::Notice("You need to train units first to attack.", "OK");

    const Ref<CampaignGrid> area = CampaignManager::Instance()->Area(_campaignNumber);
    if (!area || !Display(area->dataBuildings, _campaignNumber, area->gloomfiends, Data::BattleType::pveAttack))
        return;
    spdlog::debug("Data buildings count: {}", area->dataBuildings.size());
    spdlog::debug("Gloomfiends count: {}", area->gloomfiends.size());
    // Raised only after Display has succeeded, so a refused attack does not ask the missions panel
    // to close.
    homeEvents.closeMissions.Raise();
}

bool UI_PVEAttack::Display(const Data::List<Data::Building>& buildings, int campaignNo,
                           const Data::List<Data::GloomFiend>& gloomfiends, Data::BattleType battleType) {
    // Tested before anything is changed, so a refusal leaves the main screen, the last area and
    // the last battle as they were.
    if (!checkUnitAvailable()) {
        ReportNoUnits();
        return false;
    }
    UI_Main::instanse()->SetStatus(false);
    homeEvents.armyCalledUp.Raise();
    // Lets HideHouses act again, since it works only once until this flag is reset.
    Data::isBuildingsRemoved = false;
    _campaignNumber = campaignNo;
    _campaignGrid = CampaignManager::Instance()->Area(campaignNo);
    _battleType = battleType;
    // The queue holds just an id and a cell for each gloomfiend. FeedDeployments passes it this
    // list, in which the full records are found by id.
    _startGloomfiends = gloomfiends;
    _usedArmy->Clear();

    BattleLayout layout = BattleLayout::Of(buildings, battleType, _campaignGrid->gridSize.x);
    // StartBattle sends these bytes, so the server gets the buildings as they were laid out here.
    _payload.SetOpData(*this, Data::PVEOpponentData{.buildings = layout.records});
    _pveBattle = std::make_shared<PVEAttackBattle>();
    _pveBattle->Initialize(std::move(layout.battleBuildings), campaignNo);
    BeginPreparation(_pveBattle, _campaignGrid);
    SpawnEnemies();
    ShowScore();
    return true;
}

// Each gloomfiend is queued at the cell of its house, so those of one house all start from the
// same cell. The queue is emptied first, or entries left from an earlier attack would join this
// one.
void UI_PVEAttack::SpawnEnemies() {
    _toAddGloomfiends.Clear();
    for (const BuildingWithGloomfiends& house : _campaignGrid->BuildingWithGloomfiends)
        for (const auto& gloomfiend : house.gloomFiends)
            PlaceGloomfiend(gloomfiend->id, house.campaignBuilding->x_pos, house.campaignBuilding->y_pos);
}

void UI_PVEAttack::PlaceGloomfiend(int64_t id, int x, int y) {
    // Negative ids never reach the queue.
    if (id >= 0)
        _toAddGloomfiends.Add({id, x, y});
}

void UI_PVEAttack::StartBattle() {
    EndPreparation();
    _timerPanel->SetActive(false);
    Send(Request::PVEAttackStart{_payload.opponentBytes(), _battleType, _campaignNumber});
}

void UI_PVEAttack::OnPlaced(const DeployButton& button, int64_t databaseID) {
    // Spells are left out of the army that the end panel lists.
    if (!button.isSpell())
        _usedArmy->Add(button.id(), databaseID);
}

void UI_PVEAttack::FeedDeployments() {
    // With nothing waiting, no message is sent, so the server hears only of frames in which there
    // was something to deploy.
    if (!hasDeployments() && _toAddGloomfiends.empty())
        return;
    // The frame is numbered one past those counted so far: at a frameCount() of 41, what is
    // deployed now goes out as frame 42.
    Data::PVEAttackBattleFrame frame{.frame = _pveBattle->frameCount() + 1};
    FeedUnits(frame.units);
    _toAddGloomfiends.Flush(frame.gloomfiends, _startGloomfiends, &Data::GloomFiend::id,
                            [&](const auto& gloomfiend, int x, int y) {
                                _pveBattle->AddGloomfiend(gloomfiend, x, y, _presenter.For(Kind::gloomFiend));
                            });
    FeedHeroes(frame.heroes);
    FeedSpells(frame.spells);
    Send(Request::PVEAttackFrame{std::move(frame)});
}

void UI_PVEAttack::TestForEnd() {
    if (_pveBattle->complete() || isArmySpent()) {
        // Set before the removal is scheduled, because GloomfiendDied sends no kill once end() is
        // true. Gloomfiends that are merely cleared off the field are thus not reported as killed.
        _pveBattle->SetEnd(true);
        // The battle is captured by its shared pointer, so it stays alive until it is cleared,
        // even if the screen has let go of it by then.
        After(removalDelay, [battle = _pveBattle] {
            battle->removeAllGloomFiends();
            battle->removeAllUnits();
        });
        // Both delays count from the decision, so the server is told three seconds after the field
        // is cleared.
        After(endDelay, [this] { EndBattle(); });
    } else if (_surrender) {
        EndBattle();
    }
}

void UI_PVEAttack::EndBattle() {
    EndFighting();
    Send(Request::PVEAttackEnd{_surrender, _pveBattle->frameCount()});
}

void UI_PVEAttack::BattleEnded() {
    // The answer can arrive after the screen was closed, and is then dropped.
    if (!_active)
        return;
    SetupGloomfiendProgressBar();
    // The outcome comes from the local battle; the content of the server's answer is not used.
    ShowEndPanel(_pveBattle->complete());
}

void UI_PVEAttack::SetupGloomfiendProgressBar() {
    const int total = _campaignGrid->campaignMissions.totalGloomBuildings;
    // Counts what is gone as the total less the houses still in the grid's list. With a total of 5
    // and 3 houses left, gone is 2, the bar fills to 0.4 and the text reads 2/5. HideHouses only
    // deactivates houses, which does not take them off that list. The lower bound of 0 covers a
    // list longer than the total, and a total of 0 gives an empty bar instead of a division by
    // zero.
    const int gone = std::max(total - static_cast<int>(std::ranges::count_if(_campaignGrid->buildings, IsHouse)), 0);
    _progressBar->SetFill(total > 0 ? static_cast<float>(gone) / static_cast<float>(total) : 0);
    _progressText->SetText(fmt::format("{}/{}", gone, total));
}

void UI_PVEAttack::HideHouses() {
    // The exchange returns the old value, so the first call goes on and later ones return here.
    if (std::exchange(Data::isBuildingsRemoved, true))
        return;
    for (const Ref<Building>& house : _campaignGrid->buildings | std::views::filter(IsHouse))
        SetActive(house, false);
}

void UI_PVEAttack::GloomfiendDied(int64_t id) {
    ShowScore();
    // The house is sent as -1 if no house of the area lists this gloomfiend.
    if (!_pveBattle->end())
        Send(Request::PVEGloomfiendKilled{id, HouseOf(*_campaignGrid, id)});
}

// The base stays in view during this battle, and so does her twin at the portal.
void UI_PVEAttack::HeroDied(int64_t id) {
    RetireHero(id);
    const Ref<Building> portal = BuildGrid::instanse()->getBuilding(Data::BuildingID::portal);
    if (portal && portal->currentHero && portal->currentHero->data) {
        portal->currentHero->data->battle_ready = false;
        portal->currentHero->InitializeHero(false, false);
    }
}

void UI_PVEAttack::ShowScore() {
    _percentageText->SetText(PercentageText(_pveBattle->percentage()));
    _progressSlider->SetFill(static_cast<float>(_pveBattle->percentage()));
}

void UI_PVEAttack::Close() {
    if (IsTutorialDue())
        tutorial().PVEAttack.Raise();
    homeEvents.baseRestored.Raise();
    // The next sync finds the area empty, and builds what is left of it anew.
    _campaignGrid->Clear();
    _campaignGrid->dataBuildings.clear();
    _campaignGrid->BuildingWithGloomfiends.clear();

    Player& player = *Player::instanse();
    // Has to follow the emptying above, or the sync would still find the old area.
    player.SyncData(player.data);
    SetStatus(false);
    UI_Main::instanse()->SetStatus(true);
}

} // namespace Velmor::Tarrowind
