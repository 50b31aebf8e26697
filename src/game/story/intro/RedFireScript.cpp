/*
 * Starts a list of timelines in order, with the same pause after each start.
 */
#include "engine/animation/Timeline.h"
#include "engine/scene/Fields.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {
namespace {

/// Fires flare up one after another.
class RedFireScript final : public Component {
    void Describe(Fields& fields) override { fields.Add(FIELDS(_fireAnim, _fireDelay)); }

    void OnEnable() override { Run(FireAnimPlay()); }

    Routine FireAnimPlay() {
        // The first starts at once: with a delay of 2, three fires start at 0, 2 and 4 seconds.
        // The list must not change while this runs.
        for (const Ref<Timeline>& fire : _fireAnim) {
            fire->Play();
            co_await Seconds(_fireDelay);
        }
    }

    std::vector<Ref<Timeline>> _fireAnim;
    float _fireDelay = 0;
};

REGISTER_COMPONENT(RedFireScript);

} // namespace
} // namespace Velmor::Tarrowind
