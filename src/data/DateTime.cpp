/*
 * Keeps a time as a count of ticks from the start of year 1 and converts it to and from calendar
 * fields, the system clock and text. The count is held between 0 and the last tick of year 9999,
 * so a year always fits in four digits. A Local value counts wall-clock time and not UTC, which is
 * why ToLocal shifts the ticks and ToString has to work the offset out again. Parse reads through
 * Scanner and lets Exists judge the fields before it builds a value.
 */
#include "data/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace Velmor::Tarrowind::Data {

using namespace std::chrono;

namespace {

constexpr sys_days firstDay = year(1) / 1 / 1;
// The distance from tick 0 to 1970-01-01, where the system clock starts counting.
constexpr DateTime::Duration unixEpoch = sys_days() - firstDay;
constexpr int64_t maxTicks = DateTime::Duration(sys_days(year(10000) / 1 / 1) - firstDay).count() - 1;
constexpr int64_t ticksPerSecond = DateTime::Duration::period::den;

year_month_day DateOf(const DateTime::Calendar& c) {
    return year(c.year) / c.month / c.day;
}

bool Exists(const DateTime::Calendar& c) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    // The ranges are tested first because the chrono types may not hold an outsized number; ok()
    // then refuses dates such as 30 February.
    return within(c.year, 1, 9999) && within(c.month, 1, 12) && within(c.day, 1, 31) && DateOf(c).ok() &&
           within(c.hour, 0, 23) && within(c.minute, 0, 59) && within(c.second, 0, 59);
}

/// How far the device's wall clock is ahead of UTC at that instant, in the whole minutes that a zone can name.
minutes LocalOffset(DateTime utc) {
    // Rounding down, not towards zero, puts instants before 1970 in the right second: half a
    // second before it belongs to second -1.
    const std::time_t time = floor<seconds>(DateTime::Duration(utc.ticks()) - unixEpoch).count();
    std::tm local{};
    return localtime_r(&time, &local) ? duration_cast<minutes>(seconds(local.tm_gmtoff)) : minutes(0);
}

DateTime ToLocal(DateTime utc) {
    return DateTime((utc + LocalOffset(utc)).ticks(), DateTime::Kind::Local);
}

// Reads from the front of a text. Skip and Digits take nothing when they fail, so alternatives can
// be tried in turn; a failed Offset may have taken part of the text, and parsing must end there.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool atEnd() const { return _rest.empty(); }

    bool Skip(char expected) {
        if (!_rest.starts_with(expected))
            return false;
        _rest.remove_prefix(1);
        return true;
    }

    bool Digits(size_t count, int& value) {
        if (_rest.size() < count)
            return false;
        value = 0;
        for (char digit : _rest.substr(0, count)) {
            if (digit < '0' || digit > '9')
                return false;
            value = value * 10 + (digit - '0');
        }
        _rest.remove_prefix(count);
        return true;
    }

    /// Digits finer than a tick are dropped.
    bool Fraction(DateTime::Duration& fraction) {
        const size_t before = _rest.size();
        int digit = 0;
        // The text 25 adds two tenths and five hundredths of a second. Once the worth has fallen
        // to 0, further digits are read but add nothing.
        for (int64_t worth = ticksPerSecond / 10; Digits(1, digit); worth /= 10)
            fraction += DateTime::Duration(digit * worth);
        return _rest.size() < before;
    }

    bool Offset(minutes& offset) {
        const bool behind = Skip('-');
        int hour = 0, minute = 0;
        // The sign is required, and -05:30 becomes -330 minutes.
        if (!((behind || Skip('+')) && Digits(2, hour) && Skip(':') && Digits(2, minute)) || hour > 23 || minute > 59)
            return false;
        offset = (hours(hour) + minutes(minute)) * (behind ? -1 : 1);
        return true;
    }

private:
    std::string_view _rest;
};

} // namespace

// A count out of range is moved to the nearest end, whereas the calendar constructor throws for a
// date that does not exist.
DateTime::DateTime(int64_t ticks, Kind kind) : _ticks(std::clamp<int64_t>(ticks, 0, maxTicks)), _kind(kind) {}

DateTime::DateTime(const Calendar& c, Kind kind) : _kind(kind) {
    if (!Exists(c))
        throw std::invalid_argument("There is no such date or time.");
    _ticks = Duration(sys_days(DateOf(c)) - firstDay + hours(c.hour) + minutes(c.minute) + seconds(c.second)).count();
}

DateTime DateTime::FromSystem(system_clock::time_point time, Kind kind) {
    // For Local this is still UTC under a Local label, until ToLocal shifts it.
    const DateTime utc((floor<Duration>(time.time_since_epoch()) + unixEpoch).count(), kind);
    return kind == Kind::Local ? ToLocal(utc) : utc;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner in(text);
    Calendar c;
    Duration fraction{};
    if (!(in.Digits(4, c.year) && in.Skip('-') && in.Digits(2, c.month) && in.Skip('-') && in.Digits(2, c.day)))
        return std::nullopt;
    if (in.Skip('T') || in.Skip(' ')) {
        if (!(in.Digits(2, c.hour) && in.Skip(':') && in.Digits(2, c.minute) && in.Skip(':') && in.Digits(2, c.second)))
            return std::nullopt;
        if (in.Skip('.') && !in.Fraction(fraction))
            return std::nullopt;
    }
    // Midnight at the end of a day is written as 24:00:00, which Exists would refuse. It becomes
    // hour 0 plus one day, so 2023-12-31T24:00:00 is the start of 2024-01-01.
    if (c.hour == 24 && c.minute == 0 && c.second == 0 && fraction == Duration::zero()) {
        c.hour = 0;
        fraction = days(1);
    }
    if (!Exists(c))
        return std::nullopt;

    DateTime time = DateTime(c) + fraction;
    if (in.atEnd())
        return time;
    if (in.Skip('Z'))
        time._kind = Kind::Utc;
    else if (minutes offset; in.Offset(offset))
        time = ToLocal(time - offset);
    else
        return std::nullopt;
    // Anything left after the zone makes the whole text invalid.
    return in.atEnd() ? std::optional(time) : std::nullopt;
}

DateTime::Calendar DateTime::calendar() const {
    // Whole days give the date and the remainder gives the time of day.
    const auto wholeDays = floor<days>(Duration(_ticks));
    const year_month_day date(firstDay + wholeDays);
    const hh_mm_ss time(floor<seconds>(Duration(_ticks) - wholeDays));
    return {int(date.year()),          int(unsigned(date.month())), int(unsigned(date.day())),
            int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count())};
}

std::string DateTime::ToString() const {
    const Calendar c = calendar();
    auto text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour, c.minute, c.second);
    if (const int64_t fraction = _ticks % ticksPerSecond) {
        text += fmt::format(".{:07}", fraction);
        // Trailing zeros go, so .5000000 becomes .5. The fraction is not 0 here, so a digit always
        // remains after the point.
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (_kind == Kind::Utc) {
        text += 'Z';
    } else if (_kind == Kind::Local) {
        // The offset depends on the instant, which is only known once an offset has been guessed.
        const auto offset = LocalOffset(*this - LocalOffset(*this)).count();
        // The sign is written apart from the hours, since an offset of -30 minutes has 0 hours and
        // would lose it.
        text += fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
    }
    return text;
}

DateTime DateTime::AddSeconds(double seconds) const {
    constexpr auto limit = static_cast<double>(maxTicks);
    // The value is limited before rounding because llround cannot return a number beyond its type.
    // A whole range in either direction is enough to reach either end.
    return *this + Duration(std::llround(std::clamp(seconds * ticksPerSecond, -limit, limit)));
}

DateTime& DateTime::operator+=(Duration duration) {
    // Limiting the step instead of the sum keeps the addition from overflowing: at tick 5, a step
    // of -8 is cut to -5 and ends at 0.
    _ticks += std::clamp(duration.count(), -_ticks, maxTicks - _ticks);
    return *this;
}

} // namespace Velmor::Tarrowind::Data
