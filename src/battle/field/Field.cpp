/*
 * Keeps the state of a battle and carries out its hits. Lay sets the buildings down and
 * RaiseBuildings then gives them health, blocks their cells and lists the targets. A hit reaches
 * Apply directly, or through Fire and MoveProjectiles after its flight, and Damage passes a
 * building that falls on to Destroy. Targets, tiles and projectiles refer to things by index, so
 * the lists must keep their order once the battle runs.
 */
#include "battle/field/Field.h"

namespace Velmor::Tarrowind::Sim {

void Field::Lay(std::vector<Building> placed, int32_t gridSize) {
    terrain = Terrain(gridSize + 2 * Data::battleGridOffset);
    buildings = std::move(placed);
    _standingTargets.clear();
    // Must come before the loop, which reads every record, and before indices are handed out.
    std::erase_if(buildings, [](const Building& building) { return !building.building; });
    for (Building& building : buildings) {
        building.health = 0;
        building.footprint = Footprint::Of(*building.building);
        building.worldCenterPosition = building.footprint.Centre();
    }
}

void Field::RaiseBuildings() {
    for (int32_t index = 0; Building & building : buildings) {
        building.health = static_cast<float>(building.building->health);
        building.looted = {};
        // The tile remembers the index, which is how WallAt gets from a cell to its building.
        terrain.Block(building.BlockedArea(), {building.building->id, index});
        if (building.alive() && !building.isWall() && IsBuildingCanBeAttacked(building.building->id))
            _standingTargets.push_back(index);
        ++index;
    }
}

std::span<const Mover> Field::movers(TargetType kind) const {
    // The cast only shares the switch below; the result is const again and nothing is written.
    return const_cast<Field&>(*this).movers(kind);
}

std::span<Mover> Field::movers(TargetType kind) {
    switch (kind) {
    case TargetType::unit: return units;
    case TargetType::hero: return heroes;
    case TargetType::opHero: return opHeroes;
    case TargetType::gloomFiend: return gloomFiends;
    case TargetType::building: break;
    }
    return {};
}

const Mover* Field::Find(TargetType kind, int32_t index) const {
    const std::span<const Mover> list = movers(kind);
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

BattleVector2 Field::PositionOf(TargetType type, int32_t index) const {
    // The index is not checked here, unlike in Find, so callers must pass one that exists.
    return type == TargetType::building ? buildings[index].worldCenterPosition : movers(type)[index].position;
}

int64_t Field::IdOf(TargetType type, int32_t index) const {
    return type == TargetType::building ? buildings[index].id() : movers(type)[index].id;
}

bool Field::IsTargetAlive(const Mover& mover) const {
    if (!mover.hasTarget())
        return false;
    return mover.targetType == TargetType::building ? buildings[mover.target].alive()
                                                    : movers(mover.targetType)[mover.target].alive();
}

int32_t Field::WallAt(BattleVector2Int cell) const {
    const Tile* tile = terrain.TileAt(cell);
    // Health is checked too, so a wall counts only from RaiseBuildings until it falls.
    return tile && tile->id == Data::BuildingID::wall && buildings[tile->index].alive() ? tile->index : -1;
}

float Field::WithBonus(float value, auto bonus) const {
    if (rules.bonusSpell)
        for (const Spell& spell : spells)
            if (spell.IsActive(*rules.bonusSpell))
                value += bonus(spell.server);
    return value;
}

float Field::GetMoveSpeed(const Mover& mover) const {
    if (!mover.isTroop())
        return mover.stats.moveSpeed;
    return WithBonus(mover.stats.moveSpeed, [](const Data::ServerSpell& spell) { return spell.pulsesValue2; });
}

// The attacker's spell enrages the defending hero as well.
float Field::GetDamage(const Mover& mover) const {
    const float damage = mover.stats.damage;
    if (mover.kind == TargetType::gloomFiend)
        return damage;
    // Each bonus is taken from the base damage, so spells add up rather than multiply: two of 0.5
    // turn 10 into 20, not 22.5.
    return WithBonus(damage, [&](const Data::ServerSpell& spell) { return damage * spell.pulsesValue; });
}

void Field::Apply(const Hit& hit) {
    if (hit.type == TargetType::building) {
        Damage(buildings[hit.target], hit.damage);
        return;
    }

    // Healing and harm share the code below, splash included, through this pointer.
    const auto effect = hit.heal ? &Mover::Heal : &Mover::TakeDamage;
    Mover& target = movers(hit.type)[hit.target];
    (target.*effect)(hit.damage);
    if (hit.splash <= 0)
        return;
    for (Mover& other : movers(hit.type)) {
        // The target has already had the full amount. Healing splash passes over airborne movers,
        // but the target itself is not tested for that.
        if (&other == &target || (hit.heal && other.airborne()))
            continue;
        const float distance = Distance(other.position, target.position);
        if (distance < hit.splash * Data::gridCellSize)
            (other.*effect)(SplashShare(hit.damage, distance, hit.splash));
    }
}

void Field::Fire(const Hit& hit, BattleVector2 from, float speed) {
    const BattleVector2 to = PositionOf(hit.type, hit.target);
    // The timer is the flight time to where the target stands now: 10 cells at speed 5 take 2
    // seconds. The hit itself holds an index, so it lands on the target even if that has moved.
    projectiles.push_back({hit, ++_projectileCount, Distance(from, to) / (speed * Data::gridCellSize), from});
    Raise(projectileCallback, _projectileCount, from, to);
}

void Field::MoveProjectiles() {
    // The newest lands first.
    for (auto projectile = projectiles.rbegin(); projectile != projectiles.rend(); ++projectile) {
        projectile->timer -= Data::battleFrameRate;
        // With frames of about 0.05, a timer of 0.12 runs out on the third. The erasure below uses
        // the same test, so what has landed cannot land again.
        if (projectile->timer <= 0)
            Apply(*projectile);
    }
    std::erase_if(projectiles, [](const Projectile& projectile) { return projectile.timer <= 0; });
}

void Field::Damage(Building& building, float damage) {
    // Further hits on a fallen building end here, so it is destroyed and scored only once.
    if (!building.alive())
        return;
    building.health -= damage;
    if (rules.reportsEveryBuildingHit)
        Raise(buildingCallbacks.damage, building.id(), damage);

    // Must precede UpdateLooted: a health of -20 out of 100 would otherwise count as 120% of the
    // loot.
    if (!building.alive())
        building.health = 0;
    building.UpdateLooted();
    // Raised after the loot is updated, so a callback that reads the building sees the new
    // amounts.
    if (!rules.reportsEveryBuildingHit && building.holdsLoot())
        Raise(buildingCallbacks.damage, building.id(), damage);

    if (!building.alive())
        Destroy(building);
}

void Field::Destroy(Building& building) {
    terrain.Unblock(building.footprint);
    // The pointer difference is the building's index, so the reference must point into buildings
    // and not at a copy.
    std::erase(_standingTargets, &building - buildings.data());
    score.Add(building.percentage);
    Raise(buildingCallbacks.destroy, building.id(), building.percentage);
    score.AwardStars(building.building->id, buildingCallbacks.star);
}

} // namespace Velmor::Tarrowind::Sim
