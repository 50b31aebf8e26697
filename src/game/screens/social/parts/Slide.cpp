/*
 * Moves a value towards a goal frame by frame in a routine that the owner runs.
 */
#include "game/screens/social/parts/Slide.h"

#include "engine/core/Time.h"
#include "engine/flow/Routine.h"

namespace Velmor::Tarrowind {

void Slide::To(float goal, std::function<void()> onArrival) {
    _travel.Cancel();
    _travel = _owner.Run(Travel(goal, std::move(onArrival)));
}

void Slide::Reset() {
    _travel.Cancel();
    _value = 0;
}

Routine Slide::Travel(float goal, std::function<void()> onArrival) {
    while (_value != goal) {
        const float step = Time::delta() / _seconds;
        // Clamping the goal to one step around the value works in both directions and lands
        // exactly on the goal, which lets the `!=` test end.
        _value = std::clamp(goal, _value - step, _value + step);
        co_await NextFrame();
    }
    onArrival();
}

} // namespace Velmor::Tarrowind
