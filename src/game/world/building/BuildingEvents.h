#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class Building;

/// How buildings reach the screens without knowing them.
struct BuildingEvents {
    Event<Building&> selected;
    /// Also when the selected building is destroyed.
    Event<Building&> deselected;
    /// Whether the building that is being placed or moved may stand where it is.
    Event<bool> placeTested;
    /// The placing of `Building::buildInstanse` was confirmed or cancelled.
    Event<> placingEnded;
    Event<Building&> portalCreated;
};

} // namespace Velmor::Tarrowind
