#pragma once

#include "game/world/building/Building.h"

namespace Velmor::Tarrowind {

/// A component beside a `Building` that sees to one of its concerns.
class BuildingPart : public Component {
protected:
    Building& building() const { return *_building; }

private:
    void OnLoaded() final { _building = object().Get<Building>(); }

    Ref<Building> _building;
};

} // namespace Velmor::Tarrowind
