/*
 * Fixes how the battle's clock and percentage turn numbers into text.
 */
#include "game/screens/battle/hud/Readouts.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Velmor::Tarrowind;

TEST(Readouts, ClocksTruncateAndLoseTheirSign) {
    for (const auto& [seconds, text] : {std::pair{120.0, "02:00"}, {119.99, "01:59"}, {0.9, "00:00"}, {-61.5, "01:01"}})
        EXPECT_EQ(ClockText(seconds), text);
}

TEST(Readouts, PercentagesRoundHalvesToEven) {
    // 37.5 becomes 38 and 62.5 becomes 62. Both shares are exact in binary, so they are true ties.
    for (const auto& [share, text] : {std::pair{0.0, "0%"}, {0.375, "38%"}, {0.625, "62%"}, {0.99999, "100%"}})
        EXPECT_EQ(PercentageText(share), text);
}

} // namespace
} // namespace Testing
