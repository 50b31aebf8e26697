#pragma once

#include "engine/scene/Component.h"

namespace Velmor::Tarrowind::Ads {

/// The game's own word on tracking, which asks nothing of the platform.
class CustomATT final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;

    Engine::Ref<Engine::Object> _portait, _landscape;
};

} // namespace Velmor::Tarrowind::Ads
