#pragma once

#include "battle/RaidSimulation.h"
#include "battle/behaviour/Guard.h"
#include "battle/behaviour/Raider.h"

namespace Velmor::Tarrowind {

/// A raid on another player's base. The same buildings and deployments give the same battle on every device, bit for
/// bit, unless a defending hero wanders.
class Battle final : public RaidSimulation {
public:
    explicit Battle(Sim::LootSink lootSink = {}, Sim::SeedSource seed = Sim::ClockSeed);

    void AddOpHero(std::shared_ptr<const Data::Hero> record, int32_t x, int32_t y, Sim::MoverCallbacks callbacks = {});

    /// Also hands the loot sink whatever has been won since the last call.
    Sim::Loot GetlootedResources();
    bool CanBattleGoOn() const { return !complete() && !timeUp() && (IsAliveUnitsOnGrid() || IsAliveHeroesOnGrid()); }
    int32_t herosDeployed() const { return heroesDeployed(); }

    // Defences.
    void HandleBuilding(int32_t index, double deltaTime) override;
    bool FindTargetForBuilding(int32_t index, bool isUnit);
    /// Despite its name, true when the building's target must be dropped.
    bool IsTargetValid(int32_t index);
    bool IsUnitInRange(int32_t unitIndex, int32_t buildingIndex) { return IsInRange(unitIndex, buildingIndex, unit); }
    bool IsHeroInRange(int32_t heroIndex, int32_t buildingIndex) { return IsInRange(heroIndex, buildingIndex, hero); }

    // Attackers.
    void HandleUnit(int32_t index, double deltaTime) override { Attacker(unit, index).Step(deltaTime); }
    void HandleHero(int32_t index, double deltaTime) override { Attacker(hero, index).Step(deltaTime); }
    bool FindUnitTargets(int32_t index) { return Attacker(unit, index).FindDefenderTargets(); }
    bool FindHeroTargets(int32_t index) { return Attacker(hero, index).FindDefenderTargets(); }
    Sim::TargetTable ListUnitTargets(int32_t index) const { return ListTargets(index, unit); }
    Sim::TargetTable ListHeroTargets(int32_t index) const { return ListTargets(index, hero); }
    bool IsOpHeroInRangeForUnit(int32_t unitIndex, int32_t opHeroIndex, TargetType kind) const;
    /// None when the best way leads through a wall; likewise for the defending hero.
    std::optional<Path> GetPathToOpHero(int32_t opHeroIndex, int32_t unitIndex, TargetType kind);
    float GetUnitMoveSpeed(int32_t index) const { return GetMoveSpeed(index, unit); }
    float GetHeroMoveSpeed(int32_t index) const { return GetMoveSpeed(index, hero); }
    float GetUnitDamage(int32_t index) const { return GetDamage(index, unit); }
    float GetHeroDamage(int32_t index) const { return GetDamage(index, hero); }

    // The defending hero.
    void HandleOpHero(int32_t index, double deltaTime) { Defender(index).Step(deltaTime); }
    bool FindOpHeroTargets(int32_t index, bool isUnit) { return Defender(index).FindTarget(TroopKind(isUnit)); }
    bool checkTargetHealth(bool isUnit, int32_t index) const;
    bool IsUnitInRangeforOpHero(int32_t unitIndex, int32_t opHeroIndex) const;
    bool IsHeroInRangeforOpHero(int32_t heroIndex, int32_t opHeroIndex) const;
    /// Measured from the corner of the last portal, and only while the defending hero is after units.
    bool IsUnitInRangeofPortal(int32_t unitIndex, int32_t opHeroIndex) const;
    std::optional<Path> GetPathToUnit(int32_t unitIndex, int32_t opHeroIndex);
    std::optional<Path> GetPathToHero(int32_t heroIndex, int32_t opHeroIndex);
    std::optional<Path> GetPathToRandomPoint(int32_t index) { return Defender(index).GetPathToRandomPoint(); }
    BattleVector2Int GetRandomPositionOnGrid() const { return *_opHeroRules.wander.GetRandomPositionOnGrid(_field); }
    float GetOpHeroMoveSpeed(int32_t index) const { return GetMoveSpeed(index, opHero); }
    float GetOpHeroDamage(int32_t index) const { return GetDamage(index, opHero); }

private:
    static constexpr TargetType unit = TargetType::unit;
    static constexpr TargetType hero = TargetType::hero;
    static constexpr TargetType opHero = TargetType::opHero;

    void Step() override;
    void Engage(int32_t buildingIndex, double deltaTime);
    Sim::Raider Attacker(TargetType kind, int32_t index) { return {_field, At(kind, index), opHero}; }
    Sim::Guard Defender(int32_t index) { return {_field, At(opHero, index), _opHeroRules}; }

    Sim::GuardRules _opHeroRules;
    Sim::LootSink _lootSink;
    Sim::Resources _previousloot;
};

} // namespace Velmor::Tarrowind
