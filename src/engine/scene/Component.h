#pragma once

#include "engine/core/Event.h"
#include "engine/flow/Routine.h"

namespace Engine {

class Fields;
class Object;
class Tweens;

/// A piece of behaviour or appearance on an `Object`.
///
/// `OnCreate` runs inside instantiation, or at first activation for an inactive object; in a loaded scene all of them
/// run, in document order, before any `Start`. `Start` runs once, before the first update. Only running components
/// (enabled, on an active object) are updated. Every callback is guarded: an exception is logged and the game goes on.
class Component : public Tracked {
public:
    Object& object() const { return *_object; }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active along with all its ancestors.
    bool running() const { return _running; }

    /// Names the fields and actions that scene files may set and call.
    virtual void Describe(Fields&) {}

    // Routines, delayed calls and tweens end with this component, and go on while it is inactive.

    /// Runs the routine at once up to its first wait.
    Task Run(Routine routine);
    /// Calls back after `seconds` of scaled time, in a later frame at the earliest.
    Task After(float seconds, std::function<void()> callback);
    /// Calls back every `period` seconds of scaled time, at most once a frame.
    Task Every(float period, std::function<void()> callback);
    /// Include "engine/flow/Tweens.h" to use it.
    Tweens tweens();
    /// Cancels all of this component's routines, delayed calls and tweens.
    void CancelTasks();

private:
    friend class Object;
    friend class Stage;

    /// Runs when the component is added, before its fields are set: the place to `Ensure` its companions.
    virtual void OnAttach() {}
    /// Runs once its fields are set, even on an inactive object. For widgets, which must work before they are shown.
    virtual void OnLoaded() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Each default takes the component off that phase's list, so that only overriders cost anything.
    virtual void FixedUpdate() { _idle = true; }
    virtual void Update() { _idle = true; }
    virtual void LateUpdate() { _idle = true; }
    virtual void OnDisable() {}
    /// Runs inside `Destroy`, just before `Ref`s to this go dead, if `OnCreate` has run.
    virtual void OnDestroy() {}
    /// The object gained, lost, reordered, showed or hid a child.
    virtual void OnChildrenChanged() {}

    void Refresh();

    Object* _object = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _enlisted = false;
    bool _idle = false;
};

} // namespace Engine
