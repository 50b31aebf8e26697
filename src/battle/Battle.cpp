/*
 * Runs a raid frame by frame, with defences, attackers and defending heroes acting on one shared
 * field. Step lets in what was queued and then moves each group in a fixed order. Buildings are
 * handled here through Turret, while attackers and defending heroes are handed to a Raider or a
 * Guard. Those helpers are made anew for each call, so whatever must last between frames has to
 * lie in the field or in the rules. Most other methods answer single questions about movers by
 * index.
 */
#include "battle/Battle.h"

#include "battle/behaviour/Turret.h"

namespace Velmor::Tarrowind {

using Sim::Turret;

Battle::Battle(Sim::LootSink lootSink, Sim::SeedSource seed)
    : RaidSimulation({.bonusSpell = Data::SpellID::frenzy}), _opHeroRules{.quarry = {unit, hero},
                                                                          .wander = {Sim::Wander::Range::loose,
                                                                                     std::move(seed)}},
      _lootSink(std::move(lootSink)) {}

void Battle::AddOpHero(std::shared_ptr<const Data::Hero> record, int32_t x, int32_t y, Sim::MoverCallbacks callbacks) {
    if (record)
        Queue(Mover(std::move(record), opHero), x, y, std::move(callbacks));
}

// Reports only growth since the last call: a resource that stood at 100 and now stands at 150
// gives the sink 50, and an unchanged one gives nothing. Each resource that has grown gets its own
// call.
Sim::Loot Battle::GetlootedResources() {
    const Sim::Loot loot = SumLoot();
    for (const auto resource : Sim::everyResource) {
        if (loot.looted.*resource <= _previousloot.*resource)
            continue;
        Sim::Resources won;
        won.*resource = loot.looted.*resource - _previousloot.*resource;
        // Stored before the sink is called, so that a sink which asks for the loot again is not
        // handed the same gain twice.
        _previousloot.*resource = loot.looted.*resource;
        Sim::Raise(_lootSink, won);
    }
    return loot;
}

void Battle::Step() {
    // Newcomers enter before anyone acts, so they can act and be shot at in this same frame. The
    // order of the groups below decides the outcome too: changing it gives a different battle from
    // the same deployments.
    Enter(_field.units, unit);
    Enter(_field.heroes, hero);
    Enter(_field.opHeroes, opHero);
    EnterSpells();

    StepBuildings(Turret::IsArmed);
    StepUnits();
    StepHeroes();
    ForEachAlive(_field.opHeroes, [this](int32_t index) { HandleOpHero(index, Sim::frameTime); });
    StepSpells();
}

// A hero draws a shot at once, but a unit in range then takes its place as the target.
void Battle::HandleBuilding(int32_t index, double deltaTime) {
    Engage(index, deltaTime);
    // A target below zero means none, so a turret that has just lost its target looks for a new
    // one in the same frame.
    if (_field.buildings[index].target >= 0)
        return;
    for (const bool isUnit : {false, true})
        if (FindTargetForBuilding(index, isUnit))
            Engage(index, deltaTime);
}

// One index serves for units and heroes alike: the unit that has it is shot if in range, otherwise the hero.
void Battle::Engage(int32_t buildingIndex, double deltaTime) {
    Turret turret(_field, _field.buildings.at(buildingIndex));
    if (IsTargetValid(buildingIndex))
        turret.DropTarget();
    else if (!turret.IsSilenced())
        turret.Shoot(turret.IsInRange(turret.TargetAmong(unit)) ? unit : hero, deltaTime);
}

bool Battle::FindTargetForBuilding(int32_t index, bool isUnit) {
    Turret turret(_field, _field.buildings.at(index));
    const bool found = turret.FindTarget(TroopKind(isUnit));
    // Only a hero gets the turret loaded; for a unit it keeps the loading state it had.
    if (found && !isUnit)
        turret.Load();
    return found;
}

// Both movers that share the index are asked. If unit 2 is no longer exposed but hero 2 is, the
// target is kept, and Engage fires at the hero.
bool Battle::IsTargetValid(int32_t index) {
    const Turret turret(_field, _field.buildings.at(index));
    return !turret.IsExposed(turret.TargetAmong(unit)) && !turret.IsExposed(turret.TargetAmong(hero));
}

bool Battle::IsOpHeroInRangeForUnit(int32_t unitIndex, int32_t opHeroIndex, TargetType kind) const {
    return Reaches(At(kind, unitIndex), opHero, opHeroIndex);
}

std::optional<Sim::Path> Battle::GetPathToOpHero(int32_t opHeroIndex, int32_t unitIndex, TargetType kind) {
    return Sim::Router(_field, At(kind, unitIndex)).GetPathToMover(At(opHero, opHeroIndex));
}

// True means that the target is dead, looking only among the kind asked for.
bool Battle::checkTargetHealth(bool isUnit, int32_t index) const {
    return IsTargetDeadAmong(At(opHero, index), TroopKind(isUnit));
}

bool Battle::IsUnitInRangeforOpHero(int32_t unitIndex, int32_t opHeroIndex) const {
    return ReachesLiving(At(opHero, opHeroIndex), unit, unitIndex);
}

bool Battle::IsHeroInRangeforOpHero(int32_t heroIndex, int32_t opHeroIndex) const {
    return _field.Find(opHero, opHeroIndex) && ReachesLiving(At(opHero, opHeroIndex), hero, heroIndex);
}

bool Battle::IsUnitInRangeofPortal(int32_t unitIndex, int32_t opHeroIndex) const {
    // Searches from the back, so the last of several portals counts. Without one the answer is
    // false, and the check against rend must stay ahead of the uses of portal.
    const auto portal = std::ranges::find(_field.buildings.rbegin(), _field.buildings.rend(), Data::BuildingID::portal,
                                          [](const Building& building) { return building.building->id; });
    const Mover* intruder = _field.Find(unit, unitIndex);
    return portal != _field.buildings.rend() && intruder && At(opHero, opHeroIndex).isTargetUnit() &&
           Sim::Distance(intruder->position, BattleVector2::Of(portal->footprint.first)) <= portal->building->radius;
}

std::optional<Sim::Path> Battle::GetPathToUnit(int32_t unitIndex, int32_t opHeroIndex) {
    return Defender(opHeroIndex).GetPathTo(At(unit, unitIndex));
}

std::optional<Sim::Path> Battle::GetPathToHero(int32_t heroIndex, int32_t opHeroIndex) {
    return Defender(opHeroIndex).GetPathTo(At(hero, heroIndex));
}

} // namespace Velmor::Tarrowind
