/*
 * Sorts building ids into groups with tests that can also run at compile time.
 */
#pragma once

#include "data/Enums.h"

namespace Velmor::Tarrowind::Data {

constexpr bool IsObstacle(BuildingID id) {
    using enum BuildingID;
    return id == obstacle || id == obstacle2x2 || id == obstacle3x3;
}

/// Its level picks one of several looks.
constexpr bool IsOrnament(BuildingID id) {
    using enum BuildingID;
    return id == decoration || id == apartment || id == decore_tree;
}

// Of the ornaments only decore_tree blocks; obstacles, decoration and apartment let walkers
// through.
constexpr bool BlocksWalkers(BuildingID id) {
    using enum BuildingID;
    return !IsObstacle(id) && id != decoration && id != apartment;
}

} // namespace Velmor::Tarrowind::Data
