/*
 * Tests the reading, writing and arithmetic of dates, including the ends of the calendar and the
 * conversion of an offset into the local zone.
 */
#include "data/DateTime.h"

#include <gtest/gtest.h>

namespace Velmor::Tarrowind::Data {
namespace {

TEST(DateTime, ReadsEveryFormAndWritesTheShortest) {
    // Fractions are cut after seven digits, not rounded, or .123456789 would end in 8; zeros at
    // their end are dropped. Hour 24 is read as midnight of the next day, but only with nothing
    // after it: 24:00:01 is refused below.
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"9999-12-31T23:59:59.9999999Z", "9999-12-31T23:59:59.9999999Z"},
        {"2024-02-29T08:05:09.250", "2024-02-29T08:05:09.25"},
        {"2026-01-01T00:00:00.123456789Z", "2026-01-01T00:00:00.1234567Z"},
        {"2025-12-31T24:00:00", "2026-01-01T00:00:00"},
        {"2026-03-04 05:06:07", "2026-03-04T05:06:07"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), written);

    for (const char* text :
         {"", "2025-02-29T00:00:00", "0000-01-01T00:00:00", "2026-1-1T00:00:00", "2026-01-01T24:00:01",
          "2026-01-01T00:00:00.", "2026-01-01T00:00:00Zx", "2026-01-01T00:00:00+1"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTime, AnOffsetBecomesTheSameInstantInTheDevicesZone) {
    // The value is copied, since setenv may invalidate the pointer, and an unset variable is
    // remembered as such so that it can be unset again.
    const std::optional<std::string> zone = getenv("TZ") ? std::optional(getenv("TZ")) : std::nullopt;
    // In TZ the sign is reversed, so -3:30 lies ahead of UTC. 22:00 at -05:00 is 03:00 UTC on the
    // next day, and so 06:30 here.
    setenv("TZ", "TEST-3:30", 1);
    tzset();
    EXPECT_EQ(DateTime::Parse("2026-06-01T22:00:00-05:00").value().ToString(), "2026-06-02T06:30:00+03:30");
    zone ? setenv("TZ", zone->c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheCalendar) {
    const DateTime epoch = DateTime::FromSystem({});
    EXPECT_EQ(epoch.AddSeconds(90.5).ToString(), "1970-01-01T00:01:30.5");
    EXPECT_EQ(epoch.AddSeconds(90.5).SecondsUntil(epoch), -90.5);
    // Steps too large for the calendar stop at its first moment, the default DateTime, or in its
    // last year.
    EXPECT_EQ(epoch.AddSeconds(-1e300), DateTime());
    EXPECT_EQ(epoch.AddSeconds(1e300).calendar().year, 9999);
}

} // namespace
} // namespace Velmor::Tarrowind::Data
