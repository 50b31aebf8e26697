/*
 * Turns stored building records into the buildings of a battle, each paired with what a raid can
 * take from it. BuildingsToBattleBuildings picks the layout, leaves out what is not placed and
 * shifts the rest into battle cells, then WithLoot asks LootableShare for the loot of each record.
 * The command center level feeds every one of these shares.
 */
#include "battle/BattleBuildings.h"

namespace Velmor::Tarrowind::Sim {

int32_t CommandCenterLevel(const Data::List<Data::Building>& buildings) {
    const auto found = std::ranges::find(buildings, Data::BuildingID::commandcenter, &Data::Building::id);
    return found == buildings.end() ? 1 : (*found)->level;
}

Resources LootableShare(const Data::Building& building, int32_t commandCenterLevel) {
    const auto share = [&](auto rule, int32_t held) { return rule(commandCenterLevel, static_cast<float>(held)); };
    const Resources stored{share(Data::GetStorageGoldAndPowerLoot, building.goldStorage),
                           share(Data::GetStorageGoldAndPowerLoot, building.powerStorage),
                           share(Data::GetStorageWoodLoot, building.woodStorage)};

    using enum Data::BuildingID;
    // A store yields its one resource and the command center all three. Mines, power plants and
    // mills go through rules of their own, so they take nothing from stored. Any other building
    // yields nothing, whatever its record holds.
    switch (building.id) {
    case commandcenter: return stored;
    case vault: return {.gold = stored.gold};
    case battery: return {.power = stored.power};
    case warehouse: return {.wood = stored.wood};
    case mine: return {.gold = share(Data::GetMinesGoldAndPowerLoot, building.goldStorage)};
    case powerplant: return {.power = share(Data::GetMinesGoldAndPowerLoot, building.powerStorage)};
    case gloommill: return {.wood = share(Data::GetMinesWoodLoot, building.woodStorage)};
    default: return {};
    }
}

std::vector<Building> WithLoot(const Data::List<Data::Building>& buildings, int32_t commandCenterLevel) {
    std::vector<Building> result;
    for (const auto& record : buildings)
        result.push_back({.building = record, .lootStorage = LootableShare(*record, commandCenterLevel)});
    return result;
}

} // namespace Velmor::Tarrowind::Sim

namespace Velmor::Tarrowind::Data {

std::vector<Sim::Building> BuildingsToBattleBuildings(const List<Building>& buildings, BattleType type) {
    List<Building> placed;
    for (const auto& building : buildings) {
        // The war coordinates overwrite the ordinary ones in the record itself, so everything
        // below can work on x and y alone.
        if (type == BattleType::war) {
            building->x = building->warX;
            building->y = building->warY;
        }
        // A negative coordinate means that the building is not placed in this layout. The test has
        // to stand between the war swap and the shift: earlier it would judge the wrong layout,
        // and later the offset could lift -1 to a valid cell.
        if (building->x < 0 || building->y < 0)
            continue;
        Sim::Accumulate(building->x, battleGridOffset);
        Sim::Accumulate(building->y, battleGridOffset);
        placed.push_back(building);
    }
    // The level comes from the full list, so a command center that was skipped above still sets
    // the shares.
    return Sim::WithLoot(placed, Sim::CommandCenterLevel(buildings));
}

} // namespace Velmor::Tarrowind::Data
