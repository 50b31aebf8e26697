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
        object().Get<Widget>()->PlaceAtScreen(spotOnTarget());
    }

    /// Where a right-to-left layout has moved the widget across, the spot goes across with it, so that the picture,
    /// which still points as it does from left to right, stays on the side of the widget that faces into the screen.
    /// A widget in the middle of the screen, which the layout leaves where it was, keeps its spot.
    Vec2 spotOnTarget() const {
        constexpr float inTheMiddle = 1;
        const Ref<Widget> widget = _target->Get<Widget>();
        const Rect box = widget->screenRect();
        const Widget* container = widget->parent();
        Widget* screen = widget.get();
        while (screen->parent())
            screen = screen->parent();
        const bool moved = container && container->mirrored() &&
                           std::abs(box.center().x - screen->screenRect().center().x) > inTheMiddle;
        return box.min + box.size() * (moved ? Vec2(1 - _spot.x, _spot.y) : _spot);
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
