#include "engine/scene/Fields.h"
#include "engine/ui/Widget.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {
namespace {

/// Keeps its widget on an object of the world.
class WorldPin final : public Component {
    void Describe(Fields& fields) override { fields.Add(FIELDS(_on)); }
    void LateUpdate() override { object().Get<Widget>()->PlaceAtWorld(_on->worldPosition()); }

    Ref<Object> _on;
};

REGISTER_COMPONENT(WorldPin);

} // namespace
} // namespace Velmor::Tarrowind
