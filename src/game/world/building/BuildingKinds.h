/*
 * Sorts building kinds into groups by comparing ids, so that callers need not list them.
 */
#pragma once

#include "data/Enums.h"

namespace Velmor::Tarrowind {

constexpr bool IsObstacle(Data::BuildingID id) {
    using enum Data::BuildingID;
    return id == obstacle || id == obstacle2x2 || id == obstacle3x3;
}

/// Its level picks one of several looks.
constexpr bool IsOrnament(Data::BuildingID id) {
    using enum Data::BuildingID;
    return id == decoration || id == apartment || id == decore_tree;
}

// Of the ornaments, only `decore_tree` blocks walkers; obstacles do not.
constexpr bool BlocksWalkers(Data::BuildingID id) {
    using enum Data::BuildingID;
    return !IsObstacle(id) && id != decoration && id != apartment;
}

} // namespace Velmor::Tarrowind
