/*
 * Carries one press from pointer down to pointer up. Press collects the control and the scroll
 * lists under the pointer. Move drags the control until the motion leaves the tap radius, when the
 * innermost list that can follow takes over and the control is released. Lift clicks if the
 * pointer is still over the same control. Press and Lift both pass through Cancel, which empties
 * the shared state.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/graphics/Display.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollList.h"

namespace Engine {
namespace {

/// Every enabled T on the foremost widget at a pixel and around it, innermost first.
template <class T>
std::vector<Ref<T>> Around(Vec2 screen) {
    const std::vector<Ref<Object>> hits = Interface::Raycast(screen);
    std::vector<Ref<T>> found;
    for (Widget* widget = hits.empty() ? nullptr : hits.front()->TryGet<Widget>(); widget; widget = widget->parent())
        if (T* match = widget->object().TryGet<T>(); match && match->enabled())
            found.push_back(match);
    return found;
}

Ref<Control> ControlAt(Vec2 screen) {
    const std::vector<Ref<Control>> controls = Around<Control>(screen);
    return controls.empty() ? nullptr : controls.front();
}

} // namespace

void PointerRouter::Handle(const PointerEvent& event) {
    using Phase = PointerEvent::Phase;
    // Until the first pointer lifts or is cancelled, events of others are dropped.
    if (_pointer && _pointer != event.id)
        return;
    switch (event.phase) {
    case Phase::Down: return Press(event);
    case Phase::Move: return Move(event.position);
    case Phase::Up: return Lift(event.position);
    case Phase::Cancel: return Cancel();
    }
}

void PointerRouter::Handle(const WheelEvent& event) {
    // A list whose content fits lets the wheel pass to the one around it; a list already at its
    // end still takes it.
    for (const Ref<ScrollList>& list : Around<ScrollList>(event.position))
        if (list->Follows({0, 1}) || list->Follows({1, 0}))
            return list->Wheel(event.delta);
}

void PointerRouter::Press(const PointerEvent& event) {
    // A press may still be open here, and its control must get onPointerUp before it is replaced.
    Cancel();
    _pointer = event.id;
    _start = _last = event.position;
    _lists = Around<ScrollList>(event.position);
    const Ref<Control> control = ControlAt(event.position);
    if (Interface::current().focus().get() != control.get())
        Interface::current().SetFocus(nullptr);

    // A finger that stops a gliding list does not mean the row that happens to be under it.
    for (const Ref<ScrollList>& list : _lists) {
        if (list->gliding()) {
            _dragged = list;
            return list->Grab();
        }
    }
    if (!control || !control->usable())
        return;
    _control = control;
    // With no lists left to choose from, Move cannot take the drag away from such a control.
    if (control->keepsDrag())
        _lists.clear();
    control->_pressed = true;
    control->onPointerDown.Raise();
    // A handler of onPointerDown may have destroyed the control.
    if (control)
        control->OnPress(control->widget().ScreenToLocal(event.position));
}

void PointerRouter::Move(Vec2 position) {
    if (!_pointer)
        return;
    if (!_dragged && glm::distance(position, _start) > Input::tapRadius * Display::size().y) {
        const auto follower = std::ranges::find_if(
            _lists, [&](const Ref<ScrollList>& list) { return list && list->Follows(position - _start); });
        if (follower != _lists.end()) {
            _dragged = *follower;
            _dragged->Grab();
            // Dragging counts from the press, so the list also covers the distance travelled
            // inside the tap radius.
            _last = _start;
            ReleaseControl();
        }
    }
    if (_dragged)
        _dragged->Drag(position - _last);
    else if (_control && _control->usable())
        _control->OnDrag(_control->widget().ScreenToLocal(position));
    _last = position;
}

void PointerRouter::Lift(Vec2 position) {
    // Must come before Cancel, which empties _control. The click itself follows onPointerUp.
    const Ref<Control> clicked = _control && ControlAt(position) == _control ? _control : nullptr;
    Cancel();
    if (clicked && clicked->usable())
        clicked->OnClick();
}

void PointerRouter::Cancel() {
    _pointer.reset();
    _lists.clear();
    if (const Ref<ScrollList> list = std::exchange(_dragged, nullptr))
        list->Release();
    ReleaseControl();
}

void PointerRouter::ReleaseControl() {
    // Emptied before the event is raised, so a handler that ends up here again does not raise it
    // twice.
    if (const Ref<Control> control = std::exchange(_control, nullptr)) {
        control->_pressed = false;
        control->onPointerUp.Raise();
    }
}

} // namespace Engine
