#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvent.h"

namespace Engine {

/// Turns pointer events into the actions that the world listens to. They are raised wherever the pointer is, over
/// widgets too, and before the interface handles the same event: a listener that asks `Interface::Raycast` sees the
/// interface as it was under the finger.
class Input {
public:
    static constexpr double longestTap = 0.5;
    /// How far a tap may travel, as a share of the screen's height.
    static constexpr float tapRadius = 0.018f;

    static Input& current();

    // The primary pointer: the left button, or the first finger down. Each carries its screen position.
    Event<Vec2> pressed;
    /// Also when the press is cancelled, as by losing the focus.
    Event<Vec2> released;
    /// After `released`, for a short press that stayed in place and never met a second finger.
    Event<Vec2> tapped;

    /// A second finger came down, and one of the two left.
    Event<> pinchStarted;
    Event<> pinchEnded;
    Event<bool> focusChanged;

    /// Where the primary pointer is or last was.
    Vec2 position() const { return _position; }
    /// How far it has moved in this frame.
    Vec2 delta() const { return _position - _lastPosition; }
    bool down() const { return !_contacts.empty() && _contacts.front().primary; }
    /// The wheel's notches in this frame.
    float scroll() const { return _scroll; }
    /// Whether the device last used is a touch screen.
    bool usingTouch() const { return _usingTouch; }
    int touchCount() const;
    /// Where the first (0) or second (1) finger is.
    Vec2 touch(int index) const { return _contacts.at(index).position; }

    void BeginFrame() {
        _scroll = 0;
        _lastPosition = _position;
    }
    void Handle(const InputEvent& event);

private:
    struct Contact {
        int id;
        Vec2 position;
        bool primary;
    };

    void HandlePointer(const PointerEvent& event);
    void Press(const PointerEvent& event);
    void Lift(size_t index, bool cancelled);

    std::vector<Contact> _contacts;
    Vec2 _position{0};
    Vec2 _lastPosition{0};
    Vec2 _pressPosition{0};
    Time::Instant _pressTime;
    float _scroll = 0;
    bool _mayTap = false;
    bool _usingTouch = false;
};

} // namespace Engine
