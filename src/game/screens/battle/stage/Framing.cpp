#include "game/screens/battle/stage/Framing.h"

#include "battle/field/Building.h"
#include "engine/world/Camera.h"
#include "game/world/building/Building.h"
#include "game/world/camera/CameraController.h"
#include "game/world/grid/IsoGrid.h"

namespace Velmor::Tarrowind {

namespace {

/// World units from the middle of the outermost buildings to the edges of the view.
constexpr Vec2 margin{13, 8};
/// The deploy bar hides more of the view than the clock does.
constexpr float lift = 1;

} // namespace

void FrameBase(const IsoGrid& grid) {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Ref<Building>& building : grid.buildings) {
        if (Sim::IsBuildingCanBeAttacked(building->id)) {
            low = glm::min(low, building->center());
            high = glm::max(high, building->center());
        }
    }
    if (low.x > high.x)
        return;

    const Vec2 reach = (high - low) / 2.f + margin;
    CameraController& camera = *CameraController::instanse();
    camera.Target = (low + high) / 2.f - Vec2(0, lift);
    camera.zoom = std::max(reach.y, reach.x / Camera::main()->aspect());
    camera.AdjustBounds();
}

} // namespace Velmor::Tarrowind
