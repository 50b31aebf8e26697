#include "battle/PVEAttackBattle.h"

#include "battle/behaviour/Healer.h"
#include "battle/behaviour/Skirmisher.h"
#include "battle/behaviour/Turret.h"

#include <algorithm>

namespace Velmor::Tarrowind {

using Sim::Skirmisher;
using Sim::TargetType;

namespace {

const Sim::SkirmisherRules gloomFiendRules{.quarry = {TargetType::hero, TargetType::unit}};
const Sim::SkirmisherRules unitRules{.quarry = {TargetType::gloomFiend}, .tracksQuarry = true, .keepsToItsReach = true};
const Sim::SkirmisherRules heroRules{.quarry = {TargetType::gloomFiend}, .tracksQuarry = true};

} // namespace

PVEAttackBattle::PVEAttackBattle() : ArmySimulation({.bonusSpell = Data::SpellID::clone}) {}

void PVEAttackBattle::Initialize(std::vector<Building> buildings, int32_t compaignNo) {
    // Areas beyond the table have the size of its last entry.
    const auto area = std::min(static_cast<size_t>(compaignNo), Data::campaignGridSize.size() - 1);
    _field.Lay(std::move(buildings), Data::campaignGridSize[area]);
}

void PVEAttackBattle::AddGloomfiend(std::shared_ptr<const Data::GloomFiend> gloomfiend, int32_t x, int32_t y,
                                    Sim::MoverCallbacks callbacks) {
    if (!gloomfiend)
        return;
    // Only a gloomfiend whose arrival is announced alerts the troops.
    if (callbacks.spawned) {
        callbacks.spawned = [this, spawned = std::move(callbacks.spawned)](int64_t id) {
            spawned(id);
            AlertTroops();
        };
    }
    callbacks.die = [this, share = gloomfiend->percentage, die = std::move(callbacks.die)](int64_t id) {
        if (!end())
            _field.score.Add(share);
        Sim::Raise(die, id);
    };
    Queue(Mover(std::move(gloomfiend)), x, y, std::move(callbacks));
}

void PVEAttackBattle::Step() {
    EnterTroops(_field.units, TargetType::unit);
    Enter(_field.gloomFiends, TargetType::gloomFiend);
    EnterTroops(_field.heroes, TargetType::hero);
    EnterSpells();

    for (Building& building : _field.buildings)
        if (building.building->id == Data::BuildingID::gloomfiendhouse && !building.hasAlreadySpawn)
            HandleHouse(building);

    ForEachAlive(_field.gloomFiends,
                 [&](Mover& gloomFiend) { Skirmisher(_field, gloomFiend, gloomFiendRules).Step(); });
    ForEachAlive(_field.units, [&](Mover& unit) {
        if (Sim::Healer::IsHealer(*unit.unit))
            Sim::Healer(_field, unit).Step();
        else
            Skirmisher(_field, unit, unitRules).Step();
    });
    ForEachAlive(_field.heroes, [&](Mover& hero) { Skirmisher(_field, hero, heroRules).Step(); });
    StepSpells();
}

void PVEAttackBattle::EnterTroops(std::vector<Mover>& troops, TargetType kind) {
    const size_t present = troops.size();
    Enter(troops, kind);
    for (Mover& newcomer : std::span(troops).subspan(present)) {
        newcomer.isTargetBuilding = true;
        newcomer.moving = kind == TargetType::unit;
    }
}

void PVEAttackBattle::AlertTroops() {
    for (const TargetType kind : {TargetType::unit, TargetType::hero})
        for (Mover& mover : _field.movers(kind))
            mover.isTargetBuilding = false;
}

void PVEAttackBattle::HandleHouse(Building& house) {
    const Sim::Turret lookout(_field, house, Sim::Turret::Smoke::hides);
    const auto notices = [&](std::span<const Mover> troops, Data::BuildingTargetType aim) {
        return std::ranges::any_of(troops, [&](const Mover& mover) { return lookout.CanPick(mover, aim); });
    };
    house.hasAlreadySpawn =
        notices(units(), Data::BuildingTargetType::ground) || notices(heroes(), house.building->targetType);
}

} // namespace Velmor::Tarrowind
