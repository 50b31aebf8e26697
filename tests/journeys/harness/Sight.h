#pragma once

#include "engine/core/Math.h"

namespace Velmor::Tarrowind {
class Building;
}

namespace Testing {

/// Where the middle of the building is drawn.
Engine::Vec2 OnScreen(const Velmor::Tarrowind::Building& building);
/// Whether the middle of the building is on the screen.
bool InView(const Velmor::Tarrowind::Building& building);
/// The building that the tutorial's arrow stands over, while both are shown: what a player who sees the arrow taps.
const Velmor::Tarrowind::Building* Pointed();

} // namespace Testing
