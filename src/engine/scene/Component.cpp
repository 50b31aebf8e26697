/*
 * Moves a component through its life cycle as its object and its own flag change, and ties its
 * tasks to it through the scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/flow/Scheduler.h"
#include "engine/flow/Tweens.h"
#include "engine/scene/Stage.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

// May be called at any time; it acts on differences alone. A disabled component is still created
// once its object is active.
void Component::Refresh() {
    const auto live = [this] { return _object->_active && !_object->_dying; };
    if (!_created && live()) {
        _created = true;
        Guard(typeid(*this), [this] { OnCreate(); });
    }

    // Asks again whether it is live, as OnCreate may have hidden or destroyed the object.
    if (_running == (_enabled && live()))
        return;
    // Flipped before the callback, so that a nested Refresh sees the new state.
    _running = !_running;
    if (_running && !std::exchange(_enlisted, true))
        Stage::current()._awaitingStart.emplace_back(this);
    Guard(typeid(*this), [this] { _running ? OnEnable() : OnDisable(); });
}

Task Component::Run(Routine routine) {
    return Scheduler::current().Run(*this, std::move(routine));
}

Task Component::After(float seconds, std::function<void()> callback) {
    return Scheduler::current().Call(*this, seconds, false, std::move(callback));
}

Task Component::Every(float period, std::function<void()> callback) {
    return Scheduler::current().Call(*this, period, true, std::move(callback));
}

Tweens Component::tweens() {
    return Tweens(*this);
}

void Component::CancelTasks() {
    Scheduler::current().CancelOwnedBy(*this);
}

} // namespace Engine
