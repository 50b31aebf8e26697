#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Forward.h"

namespace Velmor::Tarrowind::Samples {

/// Lists the calls of the facade that show no ad, a button for each, and tells what the last one answered.
class FacadeCalls final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;

    Engine::Template _button;
    Engine::Ref<Engine::Object> _list;
    Engine::Ref<Engine::Text> _answer;
};

} // namespace Velmor::Tarrowind::Samples
