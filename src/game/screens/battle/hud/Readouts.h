#pragma once

#include <string>

namespace Velmor::Tarrowind {

/// "01:59", in whole seconds. A time that has run past zero shows without a sign.
std::string ClockText(double seconds);
/// "38%" for 0.375, and "62%" for 0.625: halves go to the even neighbour.
std::string PercentageText(double share);

} // namespace Velmor::Tarrowind
