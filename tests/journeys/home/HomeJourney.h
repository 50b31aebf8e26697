#pragma once

#include "engine/world/Camera.h"
#include "game/world/building/Building.h"
#include "game/world/camera/CameraController.h"
#include "game/world/campaign/CampaignGrid.h"
#include "game/world/campaign/CampaignManager.h"
#include "game/world/grid/BuildGrid.h"
#include "journeys/harness/Journey.h"

namespace Testing {

using Data::BuildingID;

/// A journey that points at things in the world.
class HomeJourney : public Journey {
protected:
    static BuildGrid& home() { return *BuildGrid::instanse(); }
    static CampaignGrid& area(int number = 0) { return *CampaignManager::Instance()->Area(number); }
    static CameraController& camera() { return *CameraController::instanse(); }
    static Building& First(BuildingID id) { return *home().getBuilding(id); }
    static Vec2 OnScreen(Vec2 world) { return Camera::main()->WorldToScreen(world); }

    void View(Vec2 world, float zoom) {
        camera().Target = world;
        camera().zoom = zoom;
        camera().Snap();
        game.Step();
    }

    /// The camera eases by the frame, not by the clock.
    void LetViewSettle() {
        for (int frame = 0; frame < 150; ++frame)
            game.Step();
    }

    /// Brings the point into view first, and waits for the options to slide in.
    void TapWorld(Vec2 world) {
        View(world, camera().zoom);
        game.TapAt(OnScreen(world));
        game.RunFor(500ms);
    }

    Building& Select(BuildingID id) {
        TapWorld(First(id).center());
        return First(id);
    }

    /// Has the account's first building of this kind at that level.
    void SetLevel(BuildingID id, int level) {
        server.Account().First(id).level = level;
        game.Sync();
    }

    /// Lets time pass on the server, without turning the frames.
    void Skip(std::chrono::seconds span) {
        server.SkipTime(span);
        game.Sync();
        game.Step();
    }

    void DragTo(const Building& building, Vec2i cell) {
        const Vec2 goal = building.center() + home().CellToWorld(cell) - building.position();
        View((building.center() + goal) / 2.f, 32);
        game.Drag(OnScreen(building.center()), OnScreen(goal));
    }
};

} // namespace Testing
