#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Widget.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {
namespace {

/// Keeps an arrow or a finger on a widget of another screen, and shows it only while that widget can be tapped.
class Pointer final : public Component {
    void Describe(Fields& fields) override { fields.Add(FIELDS(_at, _spot, _picture)); }

    void OnEnable() override { _picture->SetActive(false); }

    void LateUpdate() override {
        // Looked up late, as some screens make their items when they start.
        if (!_target)
            _target = Scenes::root().Find(_at);
        const bool shown = _target && isTappable();
        _picture->SetActive(shown);
        if (!shown)
            return;
        const Rect box = _target->Get<Widget>()->screenRect();
        object().Get<Widget>()->PlaceAtScreen(box.min + box.size() * _spot);
    }

    bool isTappable() const {
        if (!_target->active())
            return false;
        const auto hits = Interface::Raycast(_target->Get<Widget>()->screenRect().center());
        return !hits.empty() && hits.front()->IsWithin(*_target);
    }

    /// The widget's path.
    std::string _at;
    /// Where on the widget it points, in fractions of its box.
    Vec2 _spot{0.5f};
    Ref<Object> _picture;

    Ref<Object> _target;
};

REGISTER_COMPONENT(Pointer);

} // namespace
} // namespace Velmor::Tarrowind
