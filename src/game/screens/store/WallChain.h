#pragma once

#include "game/common/Prelude.h"
#include "game/world/grid/Footprint.h"

namespace Velmor::Tarrowind {

/// Guesses where the player wants the next wall, so that a line takes one tap for each.
class WallChain {
public:
    using IsFree = std::function<bool(const Footprint&)>;

    /// The cell to offer after a wall on this one: onwards from the previous wall of the chain, or else away from a
    /// `standing` wall beside it. The last resort is the next cell along x, free or not.
    Vec2i Continue(Vec2i wall, std::span<const Footprint> standing, const IsFree& isFree);
    void Reset() { _previous.reset(); }

private:
    std::optional<Vec2i> _previous;
};

} // namespace Velmor::Tarrowind
