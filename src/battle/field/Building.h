#pragma once

#include "battle/field/Callbacks.h"
#include "battle/field/Footprint.h"
#include "battle/field/Loot.h"
#include "data/PlayerRecords.h"

namespace Velmor::Tarrowind::Sim {

/// False for decorations and obstacles.
bool IsBuildingCanBeAttacked(Data::BuildingID id);
/// The command center, and whatever produces or stores a resource.
bool IsResourceBuilding(Data::BuildingID id);
bool IsDefenceBuilding(Data::BuildingID id);

/// A building on the field. A driver fills in `building` and `lootStorage`; the simulation keeps the rest.
struct Building {
    std::shared_ptr<const Data::Building> building; ///< Its `x` and `y` are battle cells.
    Resources lootStorage;                          ///< What can be looted from it.
    Resources looted;
    float health = 0;
    double percentage = 0; ///< Its share of the destruction.
    Footprint footprint;
    BattleVector2 worldCenterPosition;
    int32_t target = -1;
    TargetType targetType = TargetType::unit;
    double attackTimer = 0;
    bool hasAlreadySpawn = false; ///< A gloomfiend house has noticed the army.

    int64_t id() const { return building->databaseID; }
    bool alive() const { return health > 0; }
    bool isWall() const { return building->id == Data::BuildingID::wall; }
    bool holdsLoot() const { return lootStorage.gold > 0 || lootStorage.power > 0 || lootStorage.wood > 0; }

    /// Movers may walk on a building's outermost cells, unless it has no others.
    Footprint BlockedArea() const;
    /// Loot leaves a building in step with its health.
    void UpdateLooted();
};

} // namespace Velmor::Tarrowind::Sim
