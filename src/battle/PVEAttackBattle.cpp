/*
 * Plays the army against the gloomfiends of an area. In each step queued fighters and spells
 * enter, the gloomfiend houses look out, and then gloomfiends, units, heroes and spells act.
 * Fighter builds a short-lived Skirmisher with the rules for the kind of mover, and both the steps
 * and most of the queries go through it. Initialize notes which buildings are houses, and the
 * lookout and the search for the nearest house depend on those indices.
 */
#include "battle/PVEAttackBattle.h"

#include "battle/behaviour/Healer.h"
#include "battle/behaviour/Turret.h"

#include <algorithm>

namespace Velmor::Tarrowind {

using Sim::Skirmisher;
using Sim::TargetType;

namespace {

// Besides the quarry, the sets differ in behaviour: both troop sets turn on tracksQuarry, and the
// one for units also turns on keepsToItsReach.
const Sim::SkirmisherRules gloomFiendRules{.quarry = {TargetType::hero, TargetType::unit}};
const Sim::SkirmisherRules unitRules{.quarry = {TargetType::gloomFiend}, .tracksQuarry = true, .keepsToItsReach = true};
const Sim::SkirmisherRules heroRules{.quarry = {TargetType::gloomFiend}, .tracksQuarry = true};

} // namespace

PVEAttackBattle::PVEAttackBattle() : ArmySimulation({.bonusSpell = Data::SpellID::clone}) {}

void PVEAttackBattle::Initialize(std::vector<Building> buildings, int32_t compaignNo) {
    // Areas beyond the table have the size of its last entry.
    const auto area = std::min(static_cast<size_t>(compaignNo), Data::campaignGridSize.size() - 1);
    // Areas count from 0. With a table of 5 entries, area 7 becomes 4, the last index. A negative
    // number turns into a huge size_t in the cast and ends at the last entry too.
    _field.Lay(std::move(buildings), Data::campaignGridSize[area]);

    // Clearing keeps a second Initialize from mixing in indices of the former buildings. The
    // indices are read from the field after Lay, so they match the list that the later lookups
    // use.
    _gloomfiendBuildings.clear();
    for (int32_t index = 0; index < std::ssize(_field.buildings); ++index)
        if (_field.buildings[index].building->id == Data::BuildingID::gloomfiendhouse)
            _gloomfiendBuildings.push_back(index);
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
    // The share is copied into the callback because the pointer is moved into the Mover below. A
    // death after the end leaves the score as it stood.
    callbacks.die = [this, share = gloomfiend->percentage, die = std::move(callbacks.die)](int64_t id) {
        if (!end())
            _field.score.Add(share);
        Sim::Raise(die, id);
    };
    Queue(Mover(std::move(gloomfiend)), x, y, std::move(callbacks));
}

void PVEAttackBattle::Step() {
    // The order of entry matters for alerts: one raised while the gloomfiends enter reaches units
    // that arrived in this step, but not heroes, who enter afterwards with isTargetBuilding set.
    EnterTroops(_field.units, TargetType::unit);
    Enter(_field.gloomFiends, TargetType::gloomFiend);
    EnterTroops(_field.heroes, TargetType::hero);
    EnterSpells();

    // Only the houses get a turn, so the other buildings do nothing in a step.
    for (const int32_t house : _gloomfiendBuildings)
        HandleBuilding(house, Sim::frameTime);
    ForEachAlive(_field.gloomFiends, [this](int32_t index) { HandleGloomFiend(index, Sim::frameTime); });
    StepUnits();
    StepHeroes();
    StepSpells();
}

void PVEAttackBattle::EnterTroops(std::vector<Mover>& troops, TargetType kind) {
    // Enter appends to the list, so the old size marks where the newcomers begin. With 4 present
    // and 2 entering, indices 4 and 5 are set up, and the first four keep their flags, including
    // any cleared by an alert.
    const size_t present = troops.size();
    Enter(troops, kind);
    for (Mover& newcomer : std::span(troops).subspan(present)) {
        newcomer.isTargetBuilding = true;
        // Units start out moving, heroes do not.
        newcomer.moving = kind == TargetType::unit;
    }
}

void PVEAttackBattle::AlertTroops() {
    for (const TargetType kind : {TargetType::unit, TargetType::hero})
        for (Mover& mover : _field.movers(kind))
            mover.isTargetBuilding = false;
}

Skirmisher PVEAttackBattle::Fighter(TargetType kind, int32_t index) {
    const auto& troopRules = kind == TargetType::unit ? unitRules : heroRules;
    // For a gloomfiend troopRules comes out as heroRules, but this last choice passes it over.
    return {_field, At(kind, index), kind == TargetType::gloomFiend ? gloomFiendRules : troopRules};
}

void PVEAttackBattle::HandleBuilding(int32_t index, double /*deltaTime*/) {
    Building& house = _field.buildings.at(index);
    // Once the flag is set, the || skips the search, so a house that has noticed someone does not
    // look again.
    house.hasAlreadySpawn = house.hasAlreadySpawn || FindTargetForBuilding(index);
}

bool PVEAttackBattle::FindTargetForBuilding(int32_t index) {
    Building& house = _field.buildings.at(index);
    // The Turret serves only to judge who could be picked. It is const and neither loads nor
    // shoots.
    const Sim::Turret lookout(_field, house, Sim::Turret::Smoke::hides);
    const auto notices = [&](std::span<const Mover> troops, Data::BuildingTargetType aim) {
        return std::ranges::any_of(troops, [&](const Mover& mover) { return lookout.CanPick(mover, aim); });
    };
    // Units are tested as ground targets whatever the house aims at, while heroes are tested
    // against its own target type. Heroes are looked at only when no unit can be picked.
    return notices(units(), Data::BuildingTargetType::ground) || notices(heroes(), house.building->targetType);
}

bool PVEAttackBattle::IsUnitInRangeForGloomfiend(int32_t gloomfiendIndex, int32_t unitIndex) const {
    const Mover& gloomfiend = At(TargetType::gloomFiend, gloomfiendIndex);
    return Reaches(gloomfiend, gloomfiend.targetType, unitIndex);
}

bool PVEAttackBattle::checkTargetHealth(bool isUnit, int32_t index) const {
    return IsTargetDeadAmong(At(TargetType::gloomFiend, index), TroopKind(isUnit));
}

std::optional<Sim::Path> PVEAttackBattle::GetPathForGloomfiendToUnit(int32_t gloomfiendIndex, int32_t index,
                                                                     TargetType kind) {
    return Fiend(gloomfiendIndex).GetPathTo(At(kind, index));
}

void PVEAttackBattle::HandleUnit(int32_t index, double deltaTime) {
    Mover& unit = At(TargetType::unit, index);
    // Healers bypass Fighter, so unitRules do not apply to them.
    if (Sim::Healer::IsHealer(*unit.unit))
        Sim::Healer(_field, unit).Step(deltaTime);
    else
        Fighter(TargetType::unit, index).Step(deltaTime);
}

void PVEAttackBattle::HandleHero(int32_t index, double deltaTime) {
    Fighter(TargetType::hero, index).Step(deltaTime);

    // With nobody left to fight it eyes a house, but never sets out: a path without a target is dropped.
    Mover& hero = At(TargetType::hero, index);
    // Tested after the step, so a target or path gained in this frame already rules it out.
    if (!hero.hasTarget() && !hero.path && !_gloomfiendBuildings.empty() && !IsAliveGloomfiendsOnGrid()) {
        hero.isTargetBuilding = true;
        FindPathForUnitForNearestBuilding(index, TargetType::hero);
    }
}

int32_t PVEAttackBattle::NearestGloomFiend(int32_t index, TargetType kind) {
    return Fighter(kind, index).NearestEnemy(TargetType::gloomFiend);
}

int32_t PVEAttackBattle::IsAnyGloomfiendInRangeForUnit(int32_t index, TargetType kind) {
    return Fighter(kind, index).FirstInReach(TargetType::gloomFiend);
}

bool PVEAttackBattle::IsGloomfiendInRangeForUnit(int32_t index, int32_t gloomfiendIndex, TargetType kind) const {
    return Reaches(At(kind, index), TargetType::gloomFiend, gloomfiendIndex);
}

std::optional<Sim::Path> PVEAttackBattle::GetPathForUnitToGloomfiend(int32_t gloomfiendIndex, int32_t index,
                                                                     TargetType kind) {
    return Fighter(kind, index).GetPathTo(At(TargetType::gloomFiend, gloomfiendIndex));
}

int32_t PVEAttackBattle::NearestBuilding(int32_t index, TargetType kind) const {
    // Compares the distance from the mover to the first cell of each footprint. The list holds
    // building indices, so the answer is an index into the field's buildings and not a place in
    // this list: for houses 2, 7 and 9 at distances 5, 3 and 3 it is 7. Without houses it is -1.
    const auto nearest = std::ranges::min_element(_gloomfiendBuildings, {}, [&](int32_t house) {
        return Sim::Distance(At(kind, index).position, BattleVector2::Of(_field.buildings[house].footprint.first));
    });
    return nearest == _gloomfiendBuildings.end() ? -1 : *nearest;
}

bool PVEAttackBattle::FindPathForUnitForNearestBuilding(int32_t index, TargetType kind) {
    const int32_t house = NearestBuilding(index, kind);
    // The -1 for no house must not reach GetPathToBuilding as an index. Without a route the mover
    // keeps the path it has.
    std::optional<Sim::Route> route = house < 0 ? std::nullopt : GetPathToBuilding(house, index, kind);
    if (route)
        At(kind, index).AssignPath(std::move(route->path));
    return route.has_value();
}

} // namespace Velmor::Tarrowind
