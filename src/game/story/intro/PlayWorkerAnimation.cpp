#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "engine/scene/Fields.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {
namespace {

/// Sets the worker chopping some time into the shot. The scene says when his tree falls.
class PlayWorkerAnimation final : public Component {
    void Describe(Fields& fields) override {
        fields.Add(FIELDS(_delay, _treeFallAnim, _worker));
        fields.Action("PlayTreeFallAnim", [this] { _treeFallAnim->Play(); });
    }

    void OnEnable() override { Run(DelayInAnimation()); }

    Routine DelayInAnimation() {
        co_await Seconds(_delay);
        _worker->Play();
        object().Get<Animator>()->SetParameter("cuttree", 1);
    }

    float _delay = 0;
    Ref<Timeline> _treeFallAnim;
    Ref<Timeline> _worker;
};

REGISTER_COMPONENT(PlayWorkerAnimation);

} // namespace
} // namespace Velmor::Tarrowind
