#pragma once

#include "game/world/building/Building.h"

namespace Velmor::Tarrowind {

/// A component beside a `Building` that sees to one of its concerns.
class BuildingPart : public Component {
protected:
    Building& building() const { return *_building; }
    /// An opponent's or a replay's. The actors of a gloomfiend defence cannot be moved either, but are the player's
    /// own.
    bool foreign() const;

private:
    void OnLoaded() final { _building = object().Get<Building>(); }

    Ref<Building> _building;
};

} // namespace Velmor::Tarrowind
