#pragma once

#include "engine/scene/Component.h"

namespace Velmor::Tarrowind::Ads {

/// Lets the player try the network again, or leave. Whoever opens it may pause the game; closing it resumes.
class NoInternetDialog final : public Engine::Component {
public:
    void quite();
    void retry();

    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;

    Engine::Ref<Engine::Object> _landscape, _portrait;
};

} // namespace Velmor::Tarrowind::Ads
