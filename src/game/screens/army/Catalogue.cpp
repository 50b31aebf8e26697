/*
 * Looks up the levels of two kinds of building in one pass over the player's buildings.
 */
#include "game/screens/army/Catalogue.h"

#include "game/common/Player.h"

namespace Velmor::Tarrowind::Catalogue {

std::pair<int, int> LevelsOf(Data::BuildingID first, Data::BuildingID second) {
    std::pair levels(0, 0);
    for (const auto& building : Player::instanse()->data->buildings) {
        if (building->id == first)
            levels.first = building->level;
        else if (building->id == second)
            levels.second = building->level;
        // Level 0 counts as not found, so the search then goes on to the end.
        if (levels.first > 0 && levels.second > 0)
            break;
    }
    return levels;
}

} // namespace Velmor::Tarrowind::Catalogue
