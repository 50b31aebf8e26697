/*
 * Turns a turret by playing the animation state of the nearest facing, and gives the point its
 * shots leave from.
 */
#include "game/world/building/Weapon.h"

#include "engine/scene/Fields.h"
#include "game/world/building/BuildingLook.h"

#include <spdlog/spdlog.h>

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(Weapon);

namespace {

constexpr float restAfterSeconds = 5;

} // namespace

void Weapon::Describe(Fields& fields) {
    fields.Add(FIELDS(projectile, fireParticleEffect, fireSound));
}

int Weapon::FacingFor(Vec2 direction) {
    constexpr int step = 45;
    constexpr int down = 135;
    const float fromDown = direction == Vec2(0) ? 0 : glm::degrees(std::atan2(direction.x, -direction.y));
    // Right is 90 degrees from down, so 135 + 90 = 225. Just left of up is nearly -180, which
    // gives -45; adding 360 makes it 315.
    return (down + step * static_cast<int>(std::lround(fromDown / step)) + 360) % 360;
}

void Weapon::LookAt(Vec2 target) {
    _rest.Cancel();
    _aimed = true;
    BuildingLook& look = building().look();
    // The state is named by level and facing, such as `3_225`.
    look.Restart(fmt::format("{}_{}", look.levelIndex(), FacingFor(target - building().center())));
}

std::optional<Vec2> Weapon::GetMuzzle() {
    _rest.Cancel();
    // Each shot starts the wait anew, so the turret idles only after a pause in firing.
    _rest = After(restAfterSeconds, [this] { building().look().SetIdle(); });
    if (_aimed)
        return building().look().WorldPoint("muzzle");
    spdlog::error("_angleIndex is out of bounds! {}", object().name());
    return std::nullopt;
}

} // namespace Velmor::Tarrowind
