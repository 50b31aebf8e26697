#include "engine/animation/Timeline.h"
#include "engine/scene/Fields.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {
namespace {

/// Moves a figure's shoulders some time into the shot, and its arm when the scene asks for it.
class ShoulderAnimation final : public Component {
    void Describe(Fields& fields) override {
        fields.Add(FIELDS(_DelayAnimation, _shoulderAnim, _armAnimation));
        fields.Action("PlayArmAnimation", [this] { _armAnimation->Play(); });
        // The shoulders keep to their own delay.
        fields.Action("PlayShoulderAnimation", [] {});
    }

    void OnEnable() override { Run(ShoulderAnim()); }

    Routine ShoulderAnim() {
        co_await Seconds(_DelayAnimation);
        _shoulderAnim->Play();
    }

    float _DelayAnimation = 0;
    Ref<Timeline> _shoulderAnim;
    Ref<Timeline> _armAnimation;
};

REGISTER_COMPONENT(ShoulderAnimation);

} // namespace
} // namespace Velmor::Tarrowind
