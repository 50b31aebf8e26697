#pragma once

#include "engine/animation/Animator.h"
#include "game/world/walkers/Walker.h"
#include "journeys/home/HomeJourney.h"

namespace Testing {

/// For the journeys of what walks and grows on the base.
class LifeJourney : public HomeJourney {
protected:
    static const std::string& StateOf(const Walker& walker) { return walker.animator().state()->name; }
    /// In cells, along the longer axis, from the cell that the walker stands on to the building's first.
    static int CellsBetween(const Walker& walker, const Building& building) {
        const Vec2i way = glm::abs(home().WorldToCell(walker.position()) - building.footprint().first());
        return std::max(way.x, way.y);
    }

    void TapOn(const Footprint& footprint) {
        View(home().GetCenterPosition(footprint), 9);
        game.TapAt(OnScreen(home().GetCenterPosition(footprint)));
    }
};

} // namespace Testing
