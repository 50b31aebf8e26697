#include "battle/Battle.h"

#include "battle/behaviour/Raider.h"
#include "battle/behaviour/Turret.h"

namespace Velmor::Tarrowind {

using Sim::TargetType;
using Sim::Turret;

namespace {

// One index serves for units and heroes alike: the unit that has it is shot if in range, otherwise the hero.
void Engage(Turret& turret) {
    const Sim::Mover* unit = turret.TargetAmong(TargetType::unit);
    const Sim::Mover* hero = turret.TargetAmong(TargetType::hero);
    if (!turret.IsExposed(unit) && !turret.IsExposed(hero))
        turret.DropTarget();
    else if (!turret.IsSilenced())
        turret.Shoot(turret.IsInRange(unit) ? TargetType::unit : TargetType::hero);
}

} // namespace

Battle::Battle(Sim::LootSink lootSink, Sim::SeedSource seed)
    : RaidSimulation({.bonusSpell = Data::SpellID::frenzy}),
      _opHeroRules{.quarry = {TargetType::unit, TargetType::hero},
                   .wander = {Sim::Wander::Range::loose, std::move(seed)}},
      _lootSink(std::move(lootSink)) {}

void Battle::AddOpHero(std::shared_ptr<const Data::Hero> hero, int32_t x, int32_t y, Sim::MoverCallbacks callbacks) {
    if (hero)
        Queue(Mover(std::move(hero), TargetType::opHero), x, y, std::move(callbacks));
}

Sim::Loot Battle::GetlootedResources() {
    const Sim::Loot loot = SumLoot();
    for (const auto resource : Sim::everyResource) {
        if (loot.looted.*resource <= _previousLoot.*resource)
            continue;
        Sim::Resources won;
        won.*resource = loot.looted.*resource - _previousLoot.*resource;
        _previousLoot.*resource = loot.looted.*resource;
        Sim::Raise(_lootSink, won);
    }
    return loot;
}

void Battle::Step() {
    Enter(_field.units, TargetType::unit);
    Enter(_field.heroes, TargetType::hero);
    Enter(_field.opHeroes, TargetType::opHero);
    EnterSpells();

    for (Building& building : _field.buildings)
        if (Turret::IsArmed(building))
            HandleBuilding(building);

    const auto raid = [&](Mover& mover) { Sim::Raider(_field, mover, TargetType::opHero).Step(); };
    ForEachAlive(_field.units, raid);
    ForEachAlive(_field.heroes, raid);
    ForEachAlive(_field.opHeroes, [&](Mover& hero) { Sim::Guard(_field, hero, _opHeroRules).Step(); });
    StepSpells();
}

// A hero draws a shot at once, but a unit in range then takes its place as the target.
void Battle::HandleBuilding(Building& building) {
    Turret turret(_field, building);
    Engage(turret);
    if (turret.hasTarget())
        return;

    if (turret.FindTarget(TargetType::hero)) {
        turret.Load();
        Engage(turret);
    }
    if (turret.FindTarget(TargetType::unit))
        Engage(turret);
}

} // namespace Velmor::Tarrowind
