/*
 * Relays the shared input's events as named actions and reads its positions. Subscriptions are
 * keyed by this object, which is how Disable finds the ones that Enable made.
 */
#include "game/world/camera/Controls.h"

#include "engine/input/Input.h"

namespace Velmor::Tarrowind {

Vec2 Controls::PointerPosition() {
    return Input::current().position();
}

Vec2 Controls::MoveDelta() {
    return Input::current().delta();
}

std::optional<Vec2> Controls::MousePosition() {
    return Input::current().usingTouch() ? std::nullopt : std::optional(PointerPosition());
}

float Controls::MouseScroll() {
    return Input::current().usingTouch() ? 0 : Input::current().scroll();
}

Vec2 Controls::TouchPosition0() {
    return Input::current().touch(0);
}

Vec2 Controls::TouchPosition1() {
    return Input::current().touch(1);
}

void Controls::Enable() {
    // Unsubscribing first keeps a second Enable from raising each action twice per event.
    Disable();
    Input& input = Input::current();
    // The position that comes with the event is dropped; a handler that needs one asks
    // PointerPosition.
    input.pressed.Subscribe(this, [this](Vec2) { Move.started.Raise(); });
    input.released.Subscribe(this, [this](Vec2) { Move.canceled.Raise(); });
    input.tapped.Subscribe(this, [this](Vec2) { PointerClick.Raise(); });
    input.pinchStarted.Subscribe(this, [this] { TouchZoom.started.Raise(); });
    input.pinchEnded.Subscribe(this, [this] { TouchZoom.canceled.Raise(); });
}

void Controls::Disable() {
    Input& input = Input::current();
    for (Event<Vec2>* event : {&input.pressed, &input.released, &input.tapped})
        event->Unsubscribe(this);
    input.pinchStarted.Unsubscribe(this);
    input.pinchEnded.Unsubscribe(this);
}

} // namespace Velmor::Tarrowind
