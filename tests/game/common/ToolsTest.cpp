/*
 * Covers the conversions between colours and hex text and the short form of durations.
 */
#include "game/common/Tools.h"

#include <gtest/gtest.h>

namespace Velmor::Tarrowind::Tools {
namespace {

TEST(Tools, ColoursToAndFromHex) {
    // The prefix is optional, and a single seventh digit is ignored.
    for (const char* hex : {"#FF8000", "ff8000", "0xFF8000", "FF80001"})
        EXPECT_EQ(HexToColor(hex), Color::FromRgb(0xFF8000)) << hex;
    EXPECT_EQ(HexToColor("#FF800080").a, 128 / 255.f);
    // One bad digit turns the whole colour white, even if it stands in the alpha.
    for (const char* hex : {"", "#FF800", "FF80zz", "-12345", "FF8000zz"})
        EXPECT_EQ(HexToColor(hex), Colors::white) << hex;
    // Channels are limited to 0 to 1 first, and 0.5 rounds up to 80.
    EXPECT_EQ(ColorToHex({2, 0.5f, -1}), "FF8000");
}

TEST(Tools, ADurationShowsItsTwoLargestUnits) {
    // The second unit is the next one down, and is left out when it is 0: 3659 seconds are 1H 0M
    // 59s and show as 1H.
    const std::pair<double, const char*> cases[] = {{-3, "-3s"},     {0, "0s"},       {59.9, "59s"},
                                                    {60, "1M"},      {150, "2M 30s"}, {3659, "1H"},
                                                    {3660, "1H 1M"}, {86400, "1d"},   {93784, "1d 2H"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(SecondsToTimeFormat(seconds), text);
}

} // namespace
} // namespace Velmor::Tarrowind::Tools
