/*
 * Plays a raid frame by frame: queued troops and spells enter, then armed buildings, units, heroes
 * and spells act in that order. A building keeps its target between frames and searches again only
 * after losing it, while units and heroes are handed to a healer or a raider. Gloomfiends settle
 * their share and loot at the moment of death.
 */
#include "battle/GloomFiendAttackCompaign.h"

#include "battle/behaviour/Healer.h"
#include "battle/behaviour/Raider.h"
#include "battle/behaviour/Turret.h"

namespace Velmor::Tarrowind {

using Sim::TargetType;
using Sim::Turret;

namespace {

// When its target slips into the smoke, a defence turns on the hero that has the same index.
void Engage(Turret& turret, TargetType kind, double deltaTime) {
    const Sim::Mover* target = turret.TargetAmong(kind);
    const Sim::Mover* hero = turret.TargetAmong(TargetType::hero);
    // Exposure is tested before silence, so even a silenced defence lets go of a target that is no
    // longer exposed. With an exposed target, silence only skips the shot and the target is kept
    // for later frames.
    if (!turret.IsExposed(target))
        turret.DropTarget();
    else if (turret.IsSilenced())
        return;
    else if (turret.IsSeen(*target))
        turret.Shoot(kind, deltaTime);
    else if (hero && turret.IsSeen(*hero))
        turret.Shoot(TargetType::hero, deltaTime);
    else
        turret.DropTarget();
}

} // namespace

void GloomFiendAttackCompaign::GloomFiend::TakeDamage(float damage, double& battlePercentage) {
    // Hits on a dead gloomfiend end here, so its share, loot and callback are settled once, by the
    // hit that kills it.
    if (!alive())
        return;
    Mover::TakeDamage(damage);
    if (alive())
        return;
    if (percentage > 0)
        battlePercentage += percentage;
    for (const auto resource : Sim::everyResource)
        if (lootStorage.*resource > 0)
            looted.*resource = lootStorage.*resource;
    // Raised last, so the callback finds the battle percentage and the looted amounts already
    // updated.
    Sim::Raise(dieCallback, id, percentage);
}

GloomFiendAttackCompaign::GloomFiendAttackCompaign()
    : RaidSimulation({.bonusSpell = Data::SpellID::clone, .reportsEveryBuildingHit = true, .bunkerIsDefence = true}) {}

void GloomFiendAttackCompaign::Step() {
    Enter(_field.units, TargetType::unit);
    Enter(_field.heroes, TargetType::hero);
    EnterSpells();

    StepBuildings(Turret::IsArmed);
    StepUnits();
    StepHeroes();
    StepSpells();
}

void GloomFiendAttackCompaign::HandleBuilding(int32_t index, double deltaTime) {
    Building& building = _field.buildings.at(index);
    Turret turret(_field, building, Turret::Smoke::hides);
    Engage(turret, building.targetType, deltaTime);
    // The search works through a Turret of its own over the same building, so this second Engage
    // relies on the choice being kept in the building. The target type is read again because the
    // search may have gone from units to heroes.
    if (!turret.hasTarget() && FindTargetForBuilding(index))
        Engage(turret, building.targetType, deltaTime);
}

bool GloomFiendAttackCompaign::FindTargetForBuilding(int32_t index) {
    Turret turret(_field, _field.buildings.at(index), Turret::Smoke::hides);
    const bool found = turret.FindTarget(TargetType::unit) || turret.FindTarget(TargetType::hero);
    if (found)
        turret.Load();
    return found;
}

void GloomFiendAttackCompaign::HandleUnit(int32_t index, double deltaTime) {
    Mover& unit = At(TargetType::unit, index);
    HandleMover(unit, Sim::Healer::IsHealer(*unit.unit), deltaTime);
}

void GloomFiendAttackCompaign::HandleHero(int32_t index, double deltaTime) {
    Mover& hero = At(TargetType::hero, index);
    // Among heroes a single id decides who heals, whereas units are asked through IsHealer.
    HandleMover(hero, hero.hero->id == Data::HeroID::sylvia, deltaTime);
}

void GloomFiendAttackCompaign::HandleMover(Mover& mover, bool heals, double deltaTime) {
    if (heals)
        Sim::Healer(_field, mover).Step(deltaTime);
    else
        Sim::Raider(_field, mover).Step(deltaTime);
}

} // namespace Velmor::Tarrowind
