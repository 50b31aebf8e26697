#pragma once

#include "engine/flow/Task.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// A value that moves at an even pace between 0 and 1. Setting out for one end gives up the way to the other.
class Slide {
public:
    Slide(Component& owner, float seconds) : _owner(owner), _seconds(seconds) {}

    float value() const { return _value; }

    /// Takes the first step at once, and reports on the step after the one that arrives.
    void To(float goal, std::function<void()> onArrival);
    void Reset();

private:
    Routine Travel(float goal, std::function<void()> onArrival);

    Component& _owner;
    float _seconds;
    float _value = 0;
    Task _travel;
};

} // namespace Velmor::Tarrowind
