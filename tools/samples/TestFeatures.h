#pragma once

#include "engine/scene/Component.h"

namespace Velmor::Tarrowind::Samples {

/// Walks its object to a point, and then tells its animator.
class TestFeatures final : public Engine::Component {
public:
    void MoveVillager();

    void Describe(Engine::Fields& fields) override;

private:
    void Start() override { MoveVillager(); }

    Engine::Ref<Engine::Object> endPoint;
    /// World units a second.
    float speed = 0.5f;
};

} // namespace Velmor::Tarrowind::Samples
