/*
 * Moves a number by one step per arrow press, wrapping at the bounds, and raises an event after
 * each press.
 */
#include "game/screens/social/clan/Stepper.h"

#include "engine/scene/Fields.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(Stepper);

void Stepper::Describe(Fields& fields) {
    fields.Add(FIELDS(step, min, max, stepped));
    fields.Action("Next", [this] { Step(1); });
    fields.Action("Prev", [this] { Step(-1); });
}

void Stepper::Step(int direction) {
    // Widened so that the sum cannot overflow before the bounds are tested. With min 0, max 10 and
    // step 3, going up from 9 gives 12 and lands on 0, not on 2.
    const int64_t next = int64_t{value} + direction * step;
    value = next > max ? min : next < min ? max : static_cast<int>(next);
    stepped.Raise();
}

} // namespace Velmor::Tarrowind
