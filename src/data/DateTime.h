#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velmor::Tarrowind::Data {

/// A calendar date and time of day from year 1 to year 9999, in ticks of 100 ns. The kind says how the zone is
/// written and takes no part in comparisons. Arithmetic stops at the two ends of the calendar.
class DateTime {
public:
    using Duration = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    enum class Kind : uint8_t { Unspecified, Utc, Local };

    struct Calendar {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    /// The first instant of year 1.
    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, Kind kind = Kind::Unspecified);
    /// Throws for a date or a time that does not exist.
    explicit DateTime(const Calendar& calendar, Kind kind = Kind::Unspecified);

    /// The instant as the device's wall clock shows it for Kind::Local, and as UTC otherwise.
    static DateTime FromSystem(std::chrono::system_clock::time_point time, Kind kind = Kind::Unspecified);
    /// Reads an XML Schema dateTime. A blank may stand for the "T", and the time of day may be left out.
    static std::optional<DateTime> Parse(std::string_view text);

    int64_t ticks() const { return _ticks; }
    Kind kind() const { return _kind; }
    Calendar calendar() const;
    /// The XML Schema form, such as 2026-03-01T17:05:09.25Z.
    std::string ToString() const;

    [[nodiscard]] DateTime AddSeconds(double seconds) const;
    /// Negative when `other` is earlier.
    double SecondsUntil(DateTime other) const { return std::chrono::duration<double>(other - *this).count(); }

    DateTime& operator+=(Duration duration);
    friend DateTime operator+(DateTime time, Duration duration) { return time += duration; }
    friend DateTime operator-(DateTime time, Duration duration) { return time += -duration; }
    friend Duration operator-(DateTime a, DateTime b) { return Duration(a._ticks - b._ticks); }
    friend bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a._ticks <=> b._ticks; }

private:
    int64_t _ticks = 0;
    Kind _kind = Kind::Unspecified;
};

} // namespace Velmor::Tarrowind::Data
