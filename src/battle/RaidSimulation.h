#pragma once

#include "battle/ArmySimulation.h"

namespace Velmor::Tarrowind {

/// An army against a base and the clock, for loot, stars and trophies.
class RaidSimulation : public ArmySimulation {
public:
    /// A building's place in the list is its identity, so a replay needs the same order.
    void Initialize(std::vector<Building> buildings, Sim::BuildingCallbacks callbacks = {});
    /// Replaces what can be looted from the resource buildings that the server names.
    void SetLootStorages(std::span<const Data::BattleStartBuildingData> storages);

    /// In seconds.
    float duration() const { return Data::battleDuration; }
    bool timeUp() const { return Data::battleFrameRate * static_cast<float>(frameCount()) >= duration(); }

    int32_t stars() const { return _field.score.stars(); }
    bool fiftyPercentDestroyed() const { return _field.score.fiftyPercentDestroyed; }
    bool completelyDestroyed() const { return _field.score.completelyDestroyed; }
    int32_t GetTrophies() const;

    int32_t winTrophies = 0;
    int32_t loseTrophies = 0;

protected:
    using ArmySimulation::ArmySimulation;

    Sim::Loot SumLoot() const;
};

} // namespace Velmor::Tarrowind
