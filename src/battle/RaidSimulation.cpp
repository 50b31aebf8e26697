/*
 * Sets up the base for a raid and works out what the raid brought. Initialize lays the buildings
 * and copies each one's share of the destruction from its record. SetLootStorages looks for its
 * matches among the buildings already laid, so it has to come after. SumLoot and GetTrophies only
 * read the state and can be called at any point of the battle.
 */
#include "battle/RaidSimulation.h"

#include "data/BattleRecords.h"

namespace Velmor::Tarrowind {

namespace {

// Ties each kind of building to the resource it counts for, with the command center counting for
// all three.
bool Yields(Data::BuildingID building, int32_t Sim::Resources::*resource) {
    using enum Data::BuildingID;
    switch (building) {
    case commandcenter: return true;
    case mine:
    case vault: return resource == &Sim::Resources::gold;
    case powerplant:
    case battery: return resource == &Sim::Resources::power;
    case gloommill:
    case warehouse: return resource == &Sim::Resources::wood;
    default: return false;
    }
}

} // namespace

void RaidSimulation::Initialize(std::vector<Building> buildings, Sim::BuildingCallbacks callbacks) {
    _field.Lay(std::move(buildings), Data::gridSize);
    _field.RaiseBuildings();
    _field.buildingCallbacks = std::move(callbacks);
    for (Building& building : _field.buildings)
        building.percentage = building.building->percentage;
}

void RaidSimulation::SetLootStorages(std::span<const Data::BattleStartBuildingData> storages) {
    for (Building& building : _field.buildings) {
        // A building that is not named in the storages keeps the loot it was laid with.
        const auto storage = std::ranges::find(storages, building.id(), &Data::BattleStartBuildingData::databaseID);
        if (storage != storages.end() && Sim::IsResourceBuilding(building.building->id))
            building.lootStorage = {storage->lootGoldStorage, storage->lootPowerStorage, storage->lootWoodStorage};
    }
}

int32_t RaidSimulation::GetTrophies() const {
    // Returning here also keeps a star count of 0 away from the division below.
    if (stars() == 0)
        return -loseTrophies;
    if (stars() == 3)
        return winTrophies;
    return stars() * Sim::FloorToInt32(static_cast<double>(winTrophies) / stars());
}

Sim::Loot RaidSimulation::SumLoot() const {
    Sim::Loot loot;
    for (const Building& building : _field.buildings) {
        for (const auto resource : Sim::everyResource) {
            // One test guards both sums, so looted and lootable cover the same buildings and
            // resources and can be compared.
            if (Yields(building.building->id, resource)) {
                Sim::Accumulate(loot.looted.*resource, building.looted.*resource);
                Sim::Accumulate(loot.lootable.*resource, building.lootStorage.*resource);
            }
        }
    }
    return loot;
}

} // namespace Velmor::Tarrowind
