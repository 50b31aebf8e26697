#include "engine/scene/Fields.h"

// Components without behaviour, which mark the objects that a developer is working on.
namespace Velmor::Tarrowind::Samples {

class TestWarMap final : public Engine::Component {};
class EditorTools final : public Engine::Component {};

REGISTER_COMPONENT(TestWarMap);
REGISTER_COMPONENT(EditorTools);

} // namespace Velmor::Tarrowind::Samples
