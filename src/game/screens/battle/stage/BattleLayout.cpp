/*
 * Prepares a base for battle from either plain building records or a battle report. Both ways end
 * in DropStrays, which filters only the battle buildings and leaves the list of records whole.
 */
#include "game/screens/battle/stage/BattleLayout.h"

#include "battle/BattleBuildings.h"
#include "data/BattleRecords.h"
#include "data/Rules.h"
#include "game/world/grid/Footprint.h"

namespace Velmor::Tarrowind {

namespace {

/// Records come from the server. One that starts in the border or reaches beyond it takes no part.
void DropStrays(std::vector<Sim::Building>& buildings, int gridSize) {
    std::erase_if(buildings, [&](const Sim::Building& it) {
        const Data::Building& record = *it.building;
        // A size of zero or less counts as one cell, so such a record is still tested by its
        // position.
        const Footprint footprint{record.x, record.y, std::max(record.columns, 1), std::max(record.rows, 1)};
        return std::min(record.x, record.y) < Data::battleGridOffset ||
               !footprint.FitsIn(Engine::Vec2i(gridSize + 2 * Data::battleGridOffset));
    });
}

} // namespace

BattleLayout BattleLayout::Of(const Data::List<Data::Building>& buildings, Data::BattleType type, int gridSize) {
    BattleLayout layout;
    // Each record is copied before the conversion, which therefore works on the layout's own
    // records and not on the caller's.
    for (const auto& record : buildings)
        layout.records.push_back(std::make_shared<Data::Building>(*record));
    layout.battleBuildings = Data::BuildingsToBattleBuildings(layout.records, type);
    DropStrays(layout.battleBuildings, gridSize);
    return layout;
}

BattleLayout BattleLayout::Of(const Data::BattleReport& report) {
    // A report's records go in without the conversion by battle type.
    BattleLayout layout{report.buildings, Sim::WithLoot(report.buildings, Sim::CommandCenterLevel(report.buildings))};
    DropStrays(layout.battleBuildings, Data::gridSize);
    return layout;
}

} // namespace Velmor::Tarrowind
