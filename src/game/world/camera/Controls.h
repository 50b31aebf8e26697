#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// The actions of mouse and fingers that steer the world. Positions are in screen pixels.
class Controls final : public Tracked {
public:
    struct Press {
        Event<> started;
        Event<> canceled;
    };

    /// The left button, or the first finger.
    Press Move;
    /// A second finger beside the first.
    Press TouchZoom;
    /// A short press of the left button or the first finger that stayed in place.
    Event<> PointerClick;

    /// Of the mouse or the first finger, whichever was used last.
    static Vec2 PointerPosition();
    static Vec2 MoveDelta();
    /// The next two are absent or 0 while the player uses a touch screen.
    static std::optional<Vec2> MousePosition();
    static float MouseScroll();
    /// Only during `TouchZoom`.
    static Vec2 TouchPosition0();
    static Vec2 TouchPosition1();

    /// The events are raised only between these two.
    void Enable();
    void Disable();
};

} // namespace Velmor::Tarrowind
