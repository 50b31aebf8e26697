#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace Velmor::Tarrowind::Ads {

/// Shows the stand-ins' full-screen ad over everything, while the game runs on behind it.
class TestAdView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void LateUpdate() override;

    Engine::Ref<Engine::Object> _elements;
    /// One of them is shown, each in its turn.
    std::vector<Engine::Ref<Engine::Object>> _posters;
    Engine::Ref<Engine::Object> _countdown, _earned, _continue;
    Engine::Ref<Engine::Image> _countdownFill;
    size_t _turn = 0;
};

} // namespace Velmor::Tarrowind::Ads
