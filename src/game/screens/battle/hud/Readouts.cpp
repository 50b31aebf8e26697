/*
 * Formats a time and a share as short texts.
 */
#include "game/screens/battle/hud/Readouts.h"

#include <fmt/format.h>

#include <cmath>

namespace Velmor::Tarrowind {

std::string ClockText(double seconds) {
    const auto whole = static_cast<int64_t>(std::abs(seconds));
    // Whole hours drop out: 3725 seconds are 62 minutes and 5 seconds, shown as "02:05".
    return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

std::string PercentageText(double share) {
    return fmt::format("{:.0f}%", std::nearbyint(static_cast<float>(share * 100)));
}

} // namespace Velmor::Tarrowind
