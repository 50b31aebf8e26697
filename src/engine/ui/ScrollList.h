#pragma once

#include "engine/ui/Element.h"

namespace Engine {

struct Sprite;

BOOST_DEFINE_ENUM_CLASS(ScrollAxis, vertical, horizontal, both)

/// Clips its children and lets the player drag or wheel through them. They form a column, or a row when it scrolls
/// sideways, unless the widget has another flow.
class ScrollList final : public Element {
public:
    /// How far it is scrolled from its start, in canvas units.
    Vec2 position();
    /// The position at the end.
    Vec2 range();
    /// Clamps, and stops any glide.
    void SetPosition(Vec2 position);
    void ScrollToStart() { SetPosition(Vec2(0)); }
    void ScrollToEnd() { SetPosition(range()); }
    bool atEnd();
    /// Scrolls no further than it takes to show all of a widget inside it.
    void Reveal(Widget& item);
    void CenterOn(Widget& item);

    /// Whether the player can scroll it.
    bool interactable = true;

    void Describe(Fields& fields) override;

private:
    friend class PointerRouter;

    void OnAttach() override;
    void OnLoaded() override;
    void OnArranged(Vec2 size) override;
    void OnDisable() override;
    void Update() override;
    void DrawOverChildren(const DrawState& state) override;

    /// Whether it has room to move along the main direction of a motion.
    bool Follows(Vec2 motion);
    bool gliding() const;
    void Grab();
    /// By a motion of the pointer, in screen pixels.
    void Drag(Vec2 motion);
    void Release() { _held = false; }
    void Wheel(Vec2 notches);

    void MoveTo(Vec2 position);
    /// Where a widget inside it lies, counted from the start of the content.
    Rect ContentRect(Widget& item);

    ScrollAxis _axis = ScrollAxis::vertical;
    const Sprite* _thumbSprite = nullptr;
    Vec2 _position{0};
    Vec2 _range{0};
    Vec2 _velocity{0};
    /// How far it was dragged in this frame.
    Vec2 _dragged{0};
    /// What the wheel has asked for and it has yet to travel.
    Vec2 _wheeled{0};
    bool _held = false;
};

} // namespace Engine
