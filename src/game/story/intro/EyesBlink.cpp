#include "engine/scene/Fields.h"
#include "game/story/intro/MonstersTransition.h"

namespace Velmor::Tarrowind {
namespace {

/// Creatures fade in while eyes open and shut, every `delay` seconds.
class EyesBlink final : public MonstersTransition {
    void Describe(Fields& fields) override {
        MonstersTransition::Describe(fields);
        fields.Add(FIELDS(_eyes, _delay));
    }

    void OnEnable() override {
        MonstersTransition::OnEnable();
        Every(_delay, [this] { EyesBlinking(); });
    }

    void EyesBlinking() {
        _isBlinking = !_isBlinking;
        _eyes->SetActive(_isBlinking);
    }

    Ref<Object> _eyes;
    float _delay = 0;

    bool _isBlinking = false;
};

REGISTER_COMPONENT(EyesBlink);

} // namespace
} // namespace Velmor::Tarrowind
