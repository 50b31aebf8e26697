/*
 * Turns a building's record into the inclusive rectangle of cells it covers, and finds that
 * rectangle's centre and its reach to a position.
 */
#include "battle/field/Footprint.h"

#include "data/PlayerRecords.h"

namespace Velmor::Tarrowind::Sim {

Footprint Footprint::Of(const Data::Building& building) {
    // Records come from other players; beyond this bound their sums could overflow.
    const auto bounded = [](int32_t value) { return std::clamp(value, -1'000'000, 1'000'000); };
    const BattleVector2Int first{bounded(building.x), bounded(building.y)};
    // The last cell is included, so 3 columns from x 4 end at 6; 0 columns would end at 3, which
    // `empty` reports.
    return {first, {first.x + bounded(building.columns) - 1, first.y + bounded(building.rows) - 1}};
}

BattleVector2 Footprint::Centre() const {
    const auto middle = [](int32_t start, int32_t cells) {
        return (static_cast<float>(cells) * 0.5f + static_cast<float>(start)) * Data::gridCellSize;
    };
    return {middle(first.x, columns()), middle(first.y, rows())};
}

bool Footprint::IsWithin(float range, BattleVector2 position) const {
    // An empty footprint has its last cell before its first, and `std::clamp` needs ordered
    // bounds.
    if (empty())
        return false;
    const BattleVector2Int cell = WorldToGridPosition(position);
    const BattleVector2Int nearest{std::clamp(cell.x, first.x, last.x), std::clamp(cell.y, first.y, last.y)};
    return Distance(GridToWorldPosition(nearest), position) <= range;
}

} // namespace Velmor::Tarrowind::Sim
