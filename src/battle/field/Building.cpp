/*
 * Tells kinds of buildings apart by ranges of their ids, and works out blocked cells and lost
 * loot. The ranges rest on the order of the enum, so an id inserted between two bounds joins that
 * kind.
 */
#include "battle/field/Building.h"

namespace Velmor::Tarrowind::Sim {

using enum Data::BuildingID;

bool IsBuildingCanBeAttacked(Data::BuildingID id) {
    return !(id >= decoration && id <= rustguard) && !(id >= obstacle2x2 && id <= decore_tree);
}

bool IsResourceBuilding(Data::BuildingID id) {
    return id >= commandcenter && id <= warehouse;
}

bool IsDefenceBuilding(Data::BuildingID id) {
    return id >= blaster && id <= solarcrest;
}

Footprint Building::BlockedArea() const {
    return isWall() || footprint.columns() < 2 || footprint.rows() < 2 ? footprint : footprint.Interior();
}

void Building::UpdateLooted() {
    // Worked out afresh from the full storage, so rounding does not add up: at 25 of 100 health,
    // 10 gold gives 7 looted.
    const double lost = 1 - static_cast<double>(health) / building->health;
    for (const auto resource : everyResource)
        if (lootStorage.*resource > 0)
            looted.*resource = FloorToInt32(lost * (lootStorage.*resource));
}

} // namespace Velmor::Tarrowind::Sim
