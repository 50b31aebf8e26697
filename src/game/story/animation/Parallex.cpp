#include "engine/scene/Fields.h"
#include "engine/ui/Widget.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {
namespace {

/// Marks a distant layer and notes where it began. It moves nothing: the shot's timeline does.
class Parallex final : public Component {
    void Start() override { _startPos = object().Get<Widget>()->screenRect().center().x; }

    float _startPos = 0;
};

REGISTER_COMPONENT(Parallex);

} // namespace
} // namespace Velmor::Tarrowind
