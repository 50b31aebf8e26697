#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace Velmor::Tarrowind::Ads {

/// Shows the platform's toasts, one after another.
class ToastView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void LateUpdate() override;

    Engine::Ref<Engine::FadeGroup> _toast;
    Engine::Ref<Engine::Text> _message;
};

} // namespace Velmor::Tarrowind::Ads
