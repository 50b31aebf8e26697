/*
 * Tracks the mouse button and fingers that are down and raises presses, releases, taps and pinches
 * from them. The first contact on an empty list is the primary one; it alone moves the position
 * and can tap. If it lifts while others stay down, none takes its place until all are gone.
 */
#include "engine/input/Input.h"

#include "engine/graphics/Display.h"

#include <algorithm>

namespace Engine {

int Input::touchCount() const {
    return static_cast<int>(
        std::ranges::count_if(_contacts, [](const Contact& contact) { return contact.id != PointerEvent::mouse; }));
}

void Input::Handle(const InputEvent& event) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
        HandlePointer(*pointer);
    } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
        _usingTouch = false;
        _position = wheel->position;
        _scroll += wheel->delta.y;
    } else if (const auto* focus = std::get_if<FocusEvent>(&event)) {
        // Lifts from the back, so a pinch ends before the primary pointer is released.
        while (!focus->focused && !_contacts.empty())
            Lift(_contacts.size() - 1, true);
        focusChanged.Raise(focus->focused);
    }
}

void Input::HandlePointer(const PointerEvent& event) {
    using enum PointerEvent::Phase;

    const auto contact = std::ranges::find(_contacts, event.id, &Contact::id);
    // Moves and releases without a known press are ignored, such as those of a finger already
    // lifted by a loss of focus. Only a hovering mouse still moves the position.
    if (contact == _contacts.end()) {
        if (event.phase == Down)
            Press(event);
        else if (_contacts.empty() && event.id == PointerEvent::mouse)
            _position = event.position;
        return;
    }

    contact->position = event.position;
    if (contact->primary) {
        _position = event.position;
        // Having once strayed, a press cannot become a tap by coming back. On a screen 1000 pixels
        // high the limit is 18.
        _mayTap &= glm::distance(_position, _pressPosition) <= tapRadius * Display::size().y;
    }
    if (event.phase == Up || event.phase == Cancel)
        Lift(contact - _contacts.begin(), event.phase == Cancel);
}

void Input::Press(const PointerEvent& event) {
    _usingTouch = event.id != PointerEvent::mouse;
    // Must come before the contact is added: a further one finds the list filled and so rules out
    // the tap.
    _mayTap = _contacts.empty();
    _contacts.push_back({event.id, event.position, _contacts.empty()});
    if (_contacts.back().primary) {
        _position = _pressPosition = event.position;
        _pressTime = Time::Now();
        // A third finger starts no new pinch.
        pressed.Raise(_position);
    } else if (_usingTouch && touchCount() == 2) {
        pinchStarted.Raise();
    }
}

void Input::Lift(size_t index, bool cancelled) {
    // Copied, since erasing invalidates the entry. It is gone before the events are raised, so
    // listeners already find the pointer up.
    const Contact contact = _contacts[index];
    _contacts.erase(_contacts.begin() + index);
    if (contact.id != PointerEvent::mouse && touchCount() == 1)
        pinchEnded.Raise();
    if (!contact.primary)
        return;
    released.Raise(contact.position);
    if (_mayTap && !cancelled && Time::SecondsSince(_pressTime) <= longestTap)
        tapped.Raise(contact.position);
}

} // namespace Engine
