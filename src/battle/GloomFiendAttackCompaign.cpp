#include "battle/GloomFiendAttackCompaign.h"

#include "battle/behaviour/Healer.h"
#include "battle/behaviour/Raider.h"
#include "battle/behaviour/Turret.h"

namespace Velmor::Tarrowind {

using Sim::TargetType;
using Sim::Turret;

namespace {

// When its target slips into the smoke, a defence turns on the hero that has the same index.
void Engage(Turret& turret, TargetType kind) {
    const Sim::Mover* target = turret.TargetAmong(kind);
    const Sim::Mover* hero = turret.TargetAmong(TargetType::hero);
    if (!turret.IsExposed(target))
        turret.DropTarget();
    else if (turret.IsSilenced())
        return;
    else if (turret.IsSeen(*target))
        turret.Shoot(kind);
    else if (hero && turret.IsSeen(*hero))
        turret.Shoot(TargetType::hero);
    else
        turret.DropTarget();
}

} // namespace

GloomFiendAttackCompaign::GloomFiendAttackCompaign()
    : RaidSimulation({.bonusSpell = Data::SpellID::clone, .reportsEveryBuildingHit = true, .bunkerIsDefence = true}) {}

void GloomFiendAttackCompaign::Step() {
    Enter(_field.units, TargetType::unit);
    Enter(_field.heroes, TargetType::hero);
    EnterSpells();

    for (Building& building : _field.buildings)
        if (Turret::IsArmed(building))
            HandleBuilding(building);

    ForEachAlive(_field.units, [&](Mover& unit) { HandleMover(unit, Sim::Healer::IsHealer(*unit.unit)); });
    ForEachAlive(_field.heroes, [&](Mover& hero) { HandleMover(hero, hero.hero->id == Data::HeroID::sylvia); });
    StepSpells();
}

void GloomFiendAttackCompaign::HandleBuilding(Building& building) {
    Turret turret(_field, building, Turret::Smoke::hides);
    Engage(turret, building.targetType);
    if (!turret.hasTarget() && (turret.FindTarget(TargetType::unit) || turret.FindTarget(TargetType::hero))) {
        turret.Load();
        Engage(turret, building.targetType);
    }
}

void GloomFiendAttackCompaign::HandleMover(Mover& mover, bool heals) {
    if (heals)
        Sim::Healer(_field, mover).Step();
    else
        Sim::Raider(_field, mover, std::nullopt).Step();
}

} // namespace Velmor::Tarrowind
