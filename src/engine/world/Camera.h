#pragma once

#include "engine/scene/Object.h"

namespace Engine {

/// An orthographic view of the world, centred on its object. The one enabled last draws.
class Camera final : public Component {
public:
    static Ref<Camera> main();

    /// Half of the height that it shows, in world units.
    float size = 5;
    Color background = Colors::black;

    /// Width over height.
    float aspect() const;
    /// From the world (y up) to screen pixels (y down).
    Affine view() const;
    Vec2 WorldToScreen(Vec2 world) const { return view() * world; }
    Vec2 ScreenToWorld(Vec2 screen) const { return view().Inverse() * screen; }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
