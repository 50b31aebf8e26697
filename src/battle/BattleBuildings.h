#pragma once

#include "battle/field/Building.h"

namespace Velmor::Tarrowind::Sim {

/// The level of the first command center, or 1 without one.
int32_t CommandCenterLevel(const Data::List<Data::Building>& buildings);

/// The share of what a building holds that a raid can take.
Resources LootableShare(const Data::Building& building, int32_t commandCenterLevel);

/// Puts records that already count in battle cells on the field, as they are, with their lootable shares.
std::vector<Building> WithLoot(const Data::List<Data::Building>& buildings, int32_t commandCenterLevel);

} // namespace Velmor::Tarrowind::Sim

namespace Velmor::Tarrowind::Data {

/// The placed buildings of the layout that a battle of this type attacks, with their lootable shares. It moves the
/// records themselves to battle cells, so hand it copies of any that are needed afterwards.
std::vector<Sim::Building> BuildingsToBattleBuildings(const List<Building>& buildings, BattleType type);

} // namespace Velmor::Tarrowind::Data
