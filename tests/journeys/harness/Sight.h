#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Velmor::Tarrowind {
class Building;
}

namespace Testing {

/// Where the middle of the building is drawn.
Engine::Vec2 OnScreen(const Velmor::Tarrowind::Building& building);
/// Whether the middle of the building is on the screen.
bool InView(const Velmor::Tarrowind::Building& building);
/// The building that the tutorial's arrow stands over, while both are shown: what a player who sees the arrow means.
const Velmor::Tarrowind::Building* Pointed();
/// Where the tutorial's arrow is drawn on the screen while `Pointed` is not null, with y down: its tip is the middle of
/// the bottom edge. Empty otherwise.
Engine::Rect ArrowOnScreen();
/// A point of that box, in shares of its size: (0.5, 0.5) is the middle of the arrow, (0.5, 1) its tip, and (0.5, 1.25)
/// a quarter of its height below the tip.
Engine::Vec2 OnArrow(Engine::Vec2 spot);
/// The point on the screen nearest its middle over the base's bare ground, where no building, obstacle, campaign area
/// or control stands and the arrow is not near: a tap there ends a selection.
std::optional<Engine::Vec2> OnBareGround();

} // namespace Testing
