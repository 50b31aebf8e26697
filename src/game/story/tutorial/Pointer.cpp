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
    /// A widget that the layout leaves where it was, as one in the middle of what mirrors it, keeps its spot.
    Vec2 spotOnTarget() const {
        Widget& widget = *_target->Get<Widget>();
        const Rect box = widget.screenRect();
        return box.min + box.size() * (MovedAcross(widget) ? Vec2(1 - _spot.x, _spot.y) : _spot);
    }

    /// Whether a right-to-left layout puts it elsewhere than a left-to-right one: it stands off the middle of a
    /// mirrored parent, or its parent has moved.
    static bool MovedAcross(Widget& widget) {
        constexpr float inTheMiddle = 1;
        Widget* parent = widget.parent();
        if (!parent)
            return false;
        return (parent->mirrored() &&
                std::abs(widget.screenRect().center().x - parent->screenRect().center().x) > inTheMiddle) ||
               MovedAcross(*parent);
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
