#pragma once

#include "battle/field/Building.h"

namespace Velmor::Tarrowind {

/// The buildings of a base as a battle sees them: copies, in battle cells.
struct BattleLayout {
    /// From records that count in the cells of a grid `gridSize` wide. A war takes their war cells.
    static BattleLayout Of(const Data::List<Data::Building>& buildings, Data::BattleType type, int gridSize);
    static BattleLayout Of(const Data::BattleReport& report);

    /// All of them, placed or not, for the start payload.
    Data::List<Data::Building> records;
    /// Those that stand on the battle grid, with their loot.
    std::vector<Sim::Building> battleBuildings;
};

} // namespace Velmor::Tarrowind
