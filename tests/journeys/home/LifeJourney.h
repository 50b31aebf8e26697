#pragma once

#include "engine/animation/Animator.h"
#include "engine/world/Camera.h"
#include "game/world/building/Building.h"
#include "game/world/camera/CameraController.h"
#include "game/world/grid/BuildGrid.h"
#include "game/world/walkers/Walker.h"
#include "journeys/harness/Journey.h"

namespace Testing {

/// For the journeys of what walks and grows on the base.
class LifeJourney : public Journey {
protected:
    using BuildingID = Data::BuildingID;

    static BuildGrid& grid() { return *BuildGrid::instanse(); }
    static const std::string& StateOf(const Walker& walker) { return walker.animator().state()->name; }
    /// In cells, along the longer axis, from the cell that the walker stands on to the building's first.
    static int CellsBetween(const Walker& walker, const Building& building) {
        const Vec2i way = glm::abs(grid().WorldToCell(walker.position()) - building.footprint().first());
        return std::max(way.x, way.y);
    }

    void LookAt(Vec2 world, float zoom) {
        CameraController::instanse()->Target = world;
        CameraController::instanse()->zoom = zoom;
        CameraController::instanse()->Snap();
        game.Step();
    }

    void TapOn(const Footprint& footprint) {
        LookAt(grid().GetCenterPosition(footprint), 9);
        game.TapAt(Camera::main()->WorldToScreen(grid().GetCenterPosition(footprint)));
    }
};

} // namespace Testing
