#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class Building;

/// The drag of the building that is being placed, or of the selected one. Positions are in the world.
class BuildingDrag {
public:
    /// Whether the press has taken hold of a building.
    bool Begin(Vec2 press, bool placing);
    void Follow(Vec2 pointer) const;
    /// Saves the move of a selected building.
    void End();

private:
    Ref<Building> _building;
    Vec2 _basePosition{0};
};

} // namespace Velmor::Tarrowind
