/*
 * Clears walkers and obstacles off the home grid before a battle or a visit, and empties the grid
 * afterwards.
 */
#include "game/screens/battle/stage/HomeGround.h"

#include "data/SharedState.h"
#include "game/screens/home/HomeEvents.h"
#include "game/world/grid/BuildGrid.h"
#include "game/world/obstacles/ObstacleBuildingManager.h"
#include "game/world/walkers/BuilderManager.h"

namespace Velmor::Tarrowind::HomeGround {

void Vacate() {
    BuilderManager::instanse()->clearBuilders();
    homeEvents.armyCalledUp.Raise();
}

void VacateForStranger() {
    Vacate();
    ObstacleBuildingManager::instance()->ClearObstacles();
}

void Return() {
    BuildGrid::instanse()->Clear();
    // While this is false, BaseRebuild::Run sets up the path grid and raises baseRestored, then
    // turns it true.
    Data::isDataSynced = false;
}

} // namespace Velmor::Tarrowind::HomeGround
