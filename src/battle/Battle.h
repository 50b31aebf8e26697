#pragma once

#include "battle/RaidSimulation.h"
#include "battle/behaviour/Guard.h"

namespace Velmor::Tarrowind {

/// A raid on another player's base. The same buildings and deployments give the same battle on every device, bit for
/// bit, unless a defending hero wanders.
class Battle final : public RaidSimulation {
public:
    explicit Battle(Sim::LootSink lootSink = {}, Sim::SeedSource seed = Sim::ClockSeed);

    void AddOpHero(std::shared_ptr<const Data::Hero> hero, int32_t x, int32_t y, Sim::MoverCallbacks callbacks = {});

    /// Also hands the loot sink whatever has been won since the last call.
    Sim::Loot GetlootedResources();
    bool CanBattleGoOn() const { return !complete() && !timeUp() && (IsAliveUnitsOnGrid() || IsAliveHeroesOnGrid()); }

private:
    void Step() override;
    void HandleBuilding(Building& building);

    Sim::GuardRules _opHeroRules;
    Sim::LootSink _lootSink;
    Sim::Resources _previousLoot;
};

} // namespace Velmor::Tarrowind
