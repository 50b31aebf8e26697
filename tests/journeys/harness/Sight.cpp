#include "journeys/harness/Sight.h"

#include "engine/graphics/Display.h"
#include "engine/world/Camera.h"
#include "game/common/Tutorial.h"
#include "game/world/building/Building.h"
#include "game/world/building/TutorialCues.h"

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

} // namespace Testing
