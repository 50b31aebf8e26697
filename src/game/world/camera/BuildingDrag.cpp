/*
 * Carries a pointer's drag to the building under it: a press picks the building, and its
 * `Relocation` then does the moving and saving.
 */
#include "game/world/camera/BuildingDrag.h"

#include "data/BuildingKinds.h"
#include "game/common/Tutorial.h"
#include "game/world/building/Relocation.h"
#include "game/world/grid/IsoGrid.h"

namespace Velmor::Tarrowind {

namespace {

bool IsUnder(const Ref<Building>& building, Vec2 point) {
    return building && IsoGrid::IsGridPositionIsOnBuilding(building->grid().WorldToCell(point), *building);
}

bool IsMovable(const Building& building) {
    // The server is asked for a move by `databaseID`, so a building without a positive one cannot
    // be dragged.
    return !IsObstacle(building.id) && !building.scout && !building.campaignGrid && building.databaseID > 0;
}

} // namespace

bool BuildingDrag::Begin(Vec2 press, bool placing) {
    // The building being placed is preferred to the selected one where both lie under the press.
    if (placing && IsUnder(Building::buildInstanse, press) && (Tutorial::completed() || tutorial().BuildingWalls))
        _building = Building::buildInstanse;
    else if (IsUnder(Building::selectedInstanse, press) && IsMovable(*Building::selectedInstanse))
        _building = Building::selectedInstanse;
    else
        return false;

    _basePosition = press;
    _building->relocation().StartMovingOnGrid();
    return true;
}

void BuildingDrag::Follow(Vec2 pointer) const {
    // A drag stops having effect once its building is neither being placed nor selected.
    const bool held = _building && (_building == Building::buildInstanse || _building == Building::selectedInstanse);
    if (held && Tutorial::completed())
        _building->relocation().UpdateGridPosition(_basePosition, pointer);
}

void BuildingDrag::End() {
    // Cleared first, so the drag is over whatever follows. A building still being placed is not
    // saved here.
    if (const Ref<Building> building = std::exchange(_building, nullptr);
        building && building == Building::selectedInstanse)
        building->relocation().SaveLocation(false);
}

} // namespace Velmor::Tarrowind
