#pragma once

#include "engine/scene/Component.h"

namespace Velmor::Tarrowind::Ads {

/// Shows the consent stand-in's form while that waits for an answer.
class ConsentFormView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void LateUpdate() override;

    Engine::Ref<Engine::Object> _form;
};

} // namespace Velmor::Tarrowind::Ads
