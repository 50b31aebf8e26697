#include "engine/animation/Timeline.h"
#include "engine/scene/Fields.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {
namespace {

/// Plays the timeline of its own object when the scene asks for it.
class PlayMonsterAnimation final : public Component {
    void Describe(Fields& fields) override {
        fields.Action("PlayAnimation", [this] { object().Get<Timeline>()->Play(); });
    }
};

REGISTER_COMPONENT(PlayMonsterAnimation);

} // namespace
} // namespace Velmor::Tarrowind
