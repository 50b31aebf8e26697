/*
 * Takes the player from the countdown into the fight and turns taps into deployments. A tap
 * becomes a grid cell, is checked against the simulation, and moves an id from the deploy bar into
 * one of three queues; the Feed methods later pass these on to the simulation and the frame's
 * entries. BeginPreparation must come first, as it sets the simulation and fills the bar. How a
 * battle starts is left to the derived class.
 */
#include "game/screens/battle/AttackScreen.h"

#include "battle/ArmySimulation.h"
#include "data/BattleRecords.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "game/common/Language.h"
#include "game/common/MessageBox.h"
#include "game/common/Player.h"
#include "game/screens/battle/cards/DeployBar.h"
#include "game/screens/battle/hud/Readouts.h"
#include "game/screens/battle/stage/BattleStage.h"
#include "game/screens/home/HomeEvents.h"
#include "game/world/grid/IsoGrid.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind {

void AttackScreen::Describe(Fields& fields) {
    BattleScreen::Describe(fields);
    fields.Add(FIELDS(_deployBar));
}

void AttackScreen::OnCreate() {
    homeEvents.battlefieldTapped.Subscribe(this, &AttackScreen::BattlefieldTapped);
}

bool AttackScreen::checkUnitAvailable() {
    return std::ranges::any_of(Player::instanse()->data->units, &Data::Unit::ready);
}

void AttackScreen::ReportNoUnits() {
    MessageBox::Notice(text("You do not have any units for battle.", "هیچ سربازی برای حمله ندارید."));
}

void AttackScreen::BeginPreparation(std::shared_ptr<ArmySimulation> simulation, Ref<IsoGrid> grid) {
    // Copied before the move below, which leaves the parameter null.
    _army = simulation;
    BattleScreen::BeginPreparation(std::move(simulation), std::move(grid));
    _deployBar->Fill(*Player::instanse()->data);
    // Drops what an earlier battle may have left, whose ids and cells have no place in this one.
    for (DeploymentQueue* queue : {&_toAddUnits, &_toAddHeroes, &_toAddSpells})
        queue->Clear();

    _timerPanel->SetActive(true);
    _timerDescription->SetText(text("Battle Starts In:", "زمان تا شروع حمله:"));
    _timerText->SetText(ClockText(Data::battlePrepDuration));
}

void AttackScreen::SetStatus(bool status) {
    BattleScreen::SetStatus(status);
    if (!status)
        _deployBar->Clear();
}

// When the time is up but the payload is not ready, the start is put off and tried again at a
// later call.
void AttackScreen::ShowPreparation() {
    const double left = Data::battlePrepDuration - _pacer.seconds();
    if (left > 0)
        _timerText->SetText(ClockText(left));
    else if (_payload.ready())
        StartBattle();
}

// An answer that comes when no start is awaited changes nothing and is reported as false, just
// like a refusal.
bool AttackScreen::AcceptStart(bool confirmed) {
    if (!awaitsStart())
        return false;
    if (confirmed) {
        BeginFighting();
    } else {
        spdlog::info("Battle is not confirmed by the server.");
        Close();
    }
    return confirmed;
}

void AttackScreen::BattlefieldTapped(Vec2 position) {
    if (!_active)
        return;
    if (const std::optional<Vec2i> cell = _stage->grid().DeploymentCell(position))
        PlaceUnit(cell->x, cell->y);
}

// The id is taken from the bar only after every check has passed, so a tap that is turned down
// uses up no unit, hero or spell.
void AttackScreen::PlaceUnit(int x, int y) {
    const Ref<DeployButton> button = _deployBar->selected();
    if (!button || !_payload.ready())
        return;
    const bool isHero = std::holds_alternative<Data::HeroID>(button->id());
    if (!(button->isSpell() ? _army->CanAddSpell(x, y) : isHero ? _army->CanAddHero(x, y) : _army->CanAddUnit(x, y)))
        return;

    OnPlacing(*button);
    // The tap that starts the battle goes on to be queued as its first deployment. Later ones are
    // dropped until the battle counts as started.
    if (_readyToStart)
        StartBattle();
    else if (!_isStarted)
        return;

    const int64_t databaseID = _deployBar->Take();
    (button->isSpell() ? _toAddSpells : isHero ? _toAddHeroes : _toAddUnits).Add({databaseID, x, y});
    OnPlaced(*button, databaseID);
}

void AttackScreen::FeedUnits(std::vector<Data::BattleFrameUnit>& entries) {
    _toAddUnits.Flush(entries, Player::instanse()->data->units, &Data::Unit::databaseID,
                      [&](const auto& unit, int x, int y) { _army->AddUnit(unit, x, y, _presenter.For(Kind::unit)); });
}

void AttackScreen::FeedHeroes(std::vector<Data::BattleFrameHero>& entries) {
    _toAddHeroes.Flush(entries, Player::instanse()->data->heroes, &Data::Hero::databaseID,
                       [&](const auto& hero, int x, int y) { _army->AddHero(hero, x, y, _presenter.For(Kind::hero)); });
}

void AttackScreen::FeedSpells(std::vector<Data::BattleFrameSpell>& entries) {
    const Player& player = *Player::instanse();
    // A spell that has no server row after the assignment is left out, so AddSpell is not given
    // one without its values.
    Data::List<Data::Spell> castable;
    for (const auto& spell : player.data->spells) {
        player.AssignServerSpell(spell);
        if (spell->server)
            castable.push_back(spell);
    }
    _toAddSpells.Flush(entries, castable, &Data::Spell::databaseID,
                       [&](const auto& spell, int x, int y) { _army->AddSpell(spell, x, y, _presenter.ForSpells()); });
}

// One unit or hero still on the bar is enough to make this false. Those taken from the bar but
// still in a queue are a matter for hasDeployments.
bool AttackScreen::isArmySpent() const {
    return !_army->IsAliveUnitsOnGrid() && !_deployBar->HaveUnitLeftToPlace() && !_army->IsAliveHeroesOnGrid() &&
           !_deployBar->HaveHeroLeftToPlace();
}

} // namespace Velmor::Tarrowind
