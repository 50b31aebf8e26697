/*
 * Compares a building with a spell's circle along the line between their centres, taking the
 * longer side as its width.
 */
#include "battle/field/Spell.h"

#include "battle/field/Building.h"

namespace Velmor::Tarrowind::Sim {

double Spell::GetBuildingInSpellRangePercentage(const Building& building) const {
    const int32_t side = std::max(building.footprint.columns(), building.footprint.rows());
    const float half = Data::gridCellSize * static_cast<float>(side) * 0.5f;
    const float farSide = Distance(building.worldCenterPosition, position) + half;
    // In cells, a building 4 wide at distance 3 from a spell of radius 4 has its far side at 5;
    // the overhang of 1 gives 0.25.
    const float overhang = farSide - server.radius * Data::gridCellSize;
    if (overhang <= 0)
        return 1;
    return overhang < 2 * half ? static_cast<double>(overhang / (2 * half)) : 0;
}

} // namespace Velmor::Tarrowind::Sim
