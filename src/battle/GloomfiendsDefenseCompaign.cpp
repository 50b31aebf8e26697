/*
 * Plays a defence in which gloomfiends bring the loot and killing them wins it. In each step
 * queued gloomfiends and heroes enter, then buildings, gloomfiends and heroes act. Initialize
 * fills the loot list, the die callback strikes out the killed, and GetlootedResources adds up
 * what is left and compares its gold with the first sum. That first call therefore belongs after
 * Initialize and before the first kill, or gold already won is missing from the comparison.
 */
#include "battle/GloomfiendsDefenseCompaign.h"

#include "battle/behaviour/Turret.h"

#include <utility>

namespace Velmor::Tarrowind {

GloomfiendsDefenseCompaign::GloomfiendsDefenseCompaign(Sim::LootSink lootSink, Sim::SeedSource seed)
    : Simulation({.reportsEveryBuildingHit = true, .bunkerIsDefence = true}),
      _heroRules{.quarry = {TargetType::gloomFiend},
                 .passesWalls = true,
                 .wander = {Sim::Wander::Range::close, std::move(seed)}},
      _lootSink(std::move(lootSink)) {}

void GloomfiendsDefenseCompaign::Initialize(std::vector<Building> buildings, std::vector<LootEntry> gloomFiends,
                                            Sim::BuildingCallbacks callbacks) {
    _field.Lay(std::move(buildings), Data::gridSize);
    _field.RaiseBuildings();
    _field.buildingCallbacks = std::move(callbacks);
    _field.buildingCallbacks.star = nullptr;
    _lootGloomFiends = std::move(gloomFiends);
    // The die callback and GetlootedResources both follow the pointer of each entry without a
    // test, so empty entries must go before either runs.
    std::erase_if(_lootGloomFiends, [](const LootEntry& entry) { return !entry.gloomFiend; });
}

void GloomfiendsDefenseCompaign::AddGloomFiend(std::shared_ptr<const Data::GloomFiend> gloomFiend, int32_t x, int32_t y,
                                               Sim::MoverCallbacks callbacks) {
    if (!gloomFiend)
        return;
    callbacks.die = [this, die = std::move(callbacks.die)](int64_t id) {
        // A death after the end leaves its entry in the list, and its loot still counts as
        // carried. Before the end, all entries with this id go, so two gloomfiends that share an
        // id would both be struck out by one death.
        if (!end())
            std::erase_if(_lootGloomFiends, [id](const LootEntry& entry) { return entry.gloomFiend->id == id; });
        Sim::Raise(die, id);
    };
    Queue(Mover(std::move(gloomFiend)), x, y, std::move(callbacks));
}

GloomfiendsDefenseCompaign::CarriedLoot GloomfiendsDefenseCompaign::GetlootedResources() {
    Sim::Resources carried;
    float share = 0;
    for (const auto& [gloomFiend, lootPercentage] : _lootGloomFiends) {
        Sim::Accumulate(carried.gold, gloomFiend->lootGold);
        Sim::Accumulate(carried.power, gloomFiend->lootEnergy);
        Sim::Accumulate(carried.wood, gloomFiend->lootWood);
        share += lootPercentage;
    }

    // Only the first call sets the starting sum. If it finds 300 gold and a later call finds 200,
    // then 100 has been won.
    if (!_lootGold)
        _lootGold = carried.gold;
    _lootedGold = *_lootGold - carried.gold;
    // The exchange returns the amount reported before and stores the new one, so the sink gets
    // just the difference. After a report of 100, a total of 150 hands over 50, and a call without
    // new kills hands over nothing.
    if (_previouslootGold < _lootedGold)
        Sim::Raise(_lootSink, {.gold = _lootedGold - std::exchange(_previouslootGold, _lootedGold)});
    return {carried, static_cast<double>(share)};
}

void GloomfiendsDefenseCompaign::Step() {
    Enter(_field.gloomFiends, TargetType::gloomFiend);
    Enter(_field.heroes, TargetType::hero);

    // Being armed is not enough here: a defence under construction sits the battle out.
    StepBuildings(
        [](const Building& building) { return Sim::Turret::IsArmed(building) && !building.building->isConstructing; });
    ForEachAlive(_field.gloomFiends, [this](int32_t index) { HandleGloomFiend(index, Sim::frameTime); });
    StepHeroes();
}

void GloomfiendsDefenseCompaign::HandleBuilding(int32_t index, double deltaTime) {
    Sim::Turret turret(_field, _field.buildings.at(index));
    // The old target is checked first, so a defence that loses it can search and shoot within the
    // same frame. As long as the target stays exposed no search runs, and the defence does not
    // switch to another gloomfiend.
    if (!turret.IsExposed(turret.TargetAmong(TargetType::gloomFiend)))
        turret.DropTarget();
    if (turret.hasTarget() || FindTargetForBuilding(index))
        turret.Shoot(TargetType::gloomFiend, deltaTime);
}

bool GloomfiendsDefenseCompaign::FindTargetForBuilding(int32_t index) {
    Sim::Turret turret(_field, _field.buildings.at(index));
    const bool found = turret.FindTarget(TargetType::gloomFiend);
    if (found)
        turret.Load();
    return found;
}

bool GloomfiendsDefenseCompaign::IsHeroInRangeForGloomfiend(int32_t gloomFiendIndex, int32_t heroIndex) const {
    return Reaches(At(TargetType::gloomFiend, gloomFiendIndex), TargetType::hero, heroIndex);
}

std::optional<Sim::Path> GloomfiendsDefenseCompaign::GetPathToHero(int32_t heroIndex, int32_t gloomFiendIndex) {
    return Sim::Router(_field, At(TargetType::gloomFiend, gloomFiendIndex))
        .GetPathToMover(At(TargetType::hero, heroIndex));
}

bool GloomfiendsDefenseCompaign::IsGloomFiendInRangeforHero(int32_t gloomFiendIndex, int32_t heroIndex) const {
    return ReachesLiving(At(TargetType::hero, heroIndex), TargetType::gloomFiend, gloomFiendIndex);
}

std::optional<Sim::Path> GloomfiendsDefenseCompaign::GetPathToGloomFiend(int32_t gloomFiendIndex, int32_t heroIndex) {
    return Defender(heroIndex).GetPathTo(At(TargetType::gloomFiend, gloomFiendIndex));
}

std::optional<Sim::BattleVector2Int> GloomfiendsDefenseCompaign::GetRandomPositionOnGrid() const {
    // Uses the wander rules that Defender also hands to the heroes, so a change to them affects
    // both.
    return _heroRules.wander.GetRandomPositionOnGrid(_field);
}

} // namespace Velmor::Tarrowind
