/*
 * Maps the world to screen pixels and keeps the renderer's list of enabled cameras, whose last
 * entry is the main one. Disabling that one hands over to the camera enabled before it.
 */
#include "engine/world/Camera.h"

#include "engine/graphics/Display.h"
#include "engine/scene/Fields.h"
#include "engine/world/WorldRenderer.h"

namespace Engine {

REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::main() {
    const auto& cameras = WorldRenderer::current().cameras;
    return cameras.empty() ? nullptr : cameras.back();
}

float Camera::aspect() const {
    return Display::size().x / Display::size().y;
}

Affine Camera::view() const {
    const Vec2 screen = Display::size();
    // With a `size` of 5 and a screen 1000 pixels high, a unit is 100 pixels; the minus turns y
    // down.
    const Vec2 scale = Vec2(1, -1) * (screen.y / (2 * size));
    return Affine::Of(screen * 0.5f - object().worldPosition() * scale, scale);
}

void Camera::Describe(Fields& fields) {
    fields.Add(FIELDS(size, background));
}

void Camera::OnEnable() {
    WorldRenderer::current().cameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(WorldRenderer::current().cameras, this);
}

} // namespace Engine
