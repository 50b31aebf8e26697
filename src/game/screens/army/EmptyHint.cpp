#include "engine/scene/Fields.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// Shows a hint for as long as the list that it is on shows nothing.
class EmptyHint final : public Component {
public:
    void Describe(Fields& fields) override { fields.Add(FIELDS(_hint)); }

private:
    void OnEnable() override { OnChildrenChanged(); }

    void OnChildrenChanged() override {
        if (_hint)
            _hint->SetActive(std::ranges::none_of(object().children(), &Object::activeSelf));
    }

    Ref<Object> _hint;
};

REGISTER_COMPONENT(EmptyHint);

} // namespace Velmor::Tarrowind
