/*
 * Sums in 64 bits and then clamps to the `int32_t` range, so a total stops at the limit instead of
 * wrapping round.
 */
#include "battle/field/Loot.h"

#include <algorithm>
#include <limits>

namespace Velmor::Tarrowind::Sim {

void Accumulate(int32_t& total, int32_t amount) {
    using Limits = std::numeric_limits<int32_t>;
    total = static_cast<int32_t>(std::clamp<int64_t>(int64_t{total} + amount, Limits::min(), Limits::max()));
}

} // namespace Velmor::Tarrowind::Sim
