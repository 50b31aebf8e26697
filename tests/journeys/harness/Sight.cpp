/*
 * Finds points and boxes on the screen for tests that tap the world as a player would. Each answer
 * goes through the main camera, so it holds until the camera moves. `Pointed` decides whether the
 * tutorial's arrow counts, `ArrowOnScreen` measures it then, and the last two functions build on
 * that box.
 */
#include "journeys/harness/Sight.h"

#include "engine/graphics/Display.h"
#include "engine/ui/Interface.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "game/common/Tutorial.h"
#include "game/world/building/Building.h"
#include "game/world/building/TutorialCues.h"
#include "game/world/campaign/CampaignManager.h"
#include "game/world/grid/BuildGrid.h"
#include "game/world/obstacles/ObstacleBuildingManager.h"

namespace Testing {

using namespace Velmor::Tarrowind;

Vec2 OnScreen(const Building& building) {
    return Camera::main()->WorldToScreen(building.center());
}

bool InView(const Building& building) {
    return Rect({0, 0}, Display::size()).Contains(OnScreen(building));
}

const Building* Pointed() {
    const Ref<Object> arrow = tutorial().BuildingArrow;
    const Building* building = arrow && arrow->active() ? TutorialCues::BuildingUnder(*arrow) : nullptr;
    return building && building->object().active() ? building : nullptr;
}

Rect ArrowOnScreen() {
    const Ref<SpriteRenderer> picture = Pointed() ? tutorial().BuildingArrow->GetInChildren<SpriteRenderer>() : nullptr;
    if (!picture)
        return {};
    const Rect world = picture->worldBounds();
    const Vec2 corners[] = {Camera::main()->WorldToScreen(world.min), Camera::main()->WorldToScreen(world.max)};
    // World y may run against screen y, so the lower world corner need not be the lesser one on
    // screen; min and max sort each axis by itself.
    return {glm::min(corners[0], corners[1]), glm::max(corners[0], corners[1])};
}

Vec2 OnArrow(Vec2 spot) {
    const Rect box = ArrowOnScreen();
    return box.min + box.size() * spot;
}

std::optional<Vec2> OnBareGround() {
    const BuildGrid& home = *BuildGrid::instanse();
    const Rect screen({0, 0}, Display::size());
    const Vec2 margin = screen.size() * 0.1f;
    const Rect inner{screen.min + margin, screen.max - margin};
    // Well clear of the arrow and of what a tap just below its tip would still count for.
    Rect arrow = ArrowOnScreen();
    // Grows the box by its own size on each side: one from (100, 100) to (140, 160) rules out (60,
    // 40) to (180, 220).
    arrow = {arrow.min - arrow.size(), arrow.max + arrow.size()};
    std::optional<Vec2> nearest;
    for (int y = 0; y < home.gridSize.y; ++y) {
        for (int x = 0; x < home.gridSize.x; ++x) {
            const Vec2 world = home.CellToWorld(Vec2(x, y) + 0.5f);
            const Vec2 point = Camera::main()->WorldToScreen(world);
            if (!inner.Contains(point) || arrow.Contains(point) || home.BuildingAt({x, y}) ||
                ObstacleBuildingManager::instance()->ObstacleAt({x, y}) || CampaignManager::Instance()->AreaAt(world) ||
                Interface::Covers(point))
                continue;
            // Being strictly nearer is required, so of two equally near cells the first in row
            // order stays.
            if (!nearest || glm::distance(point, screen.center()) < glm::distance(*nearest, screen.center()))
                nearest = point;
        }
    }
    return nearest;
}

} // namespace Testing
