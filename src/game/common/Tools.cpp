/*
 * Gathers stateless helpers for the display size, for colours and for durations as text.
 */
#include "game/common/Tools.h"

#include "engine/core/Random.h"
#include "engine/graphics/Display.h"

#include <charconv>

namespace Velmor::Tarrowind::Tools {

namespace {

void RemoveAll(std::string& text, std::string_view unwanted) {
    // The position stays put after an erase, as the text behind has moved up to it.
    for (size_t at = 0; (at = text.find(unwanted, at)) != text.npos;)
        text.erase(at, unwanted.size());
}

} // namespace

Vec2i GetCurrentResolutionEditor() {
    return Display::size();
}

Color GenerateRandomColor() {
    return {Random::Range(0.f, 1.f), Random::Range(0.f, 1.f), Random::Range(0.f, 1.f)};
}

Color HexToColor(std::string hex) {
    RemoveAll(hex, "0x");
    RemoveAll(hex, "#");
    const bool hasAlpha = hex.size() == 8;
    const size_t digits = hasAlpha ? 8 : 6;
    uint32_t value = 0;
    // The parser accepts no prefix and stops at the first character that is not a hex digit, hence
    // the removals above and the check that it got through all the digits.
    if (hex.size() < digits || std::from_chars(hex.data(), hex.data() + digits, value, 16).ptr != hex.data() + digits)
        return Colors::white;
    // FF000080 splits into FF0000 and an alpha of 128 / 255, about 0.5.
    return hasAlpha ? Color::FromRgb(value >> 8, (value & 0xFF) / 255.f) : Color::FromRgb(value);
}

std::string ColorToHex(Color color) {
    // A channel of 0.5 gives 127.5, which rounds to 128 and prints as 80.
    const auto byte = [](float channel) { return std::lrint(Saturate(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::string SecondsToTimeFormat(double seconds) {
    struct Unit {
        double seconds;
        char letter;
    };
    static constexpr Unit units[] = {{86400, 'd'}, {3600, 'H'}, {60, 'M'}, {1, 's'}};
    const auto whole = [seconds](Unit unit) {
        // The float rounds away tiny shortfalls before the cut: 59.9999999 seconds count as a full
        // minute.
        return static_cast<int64_t>(static_cast<float>(seconds / unit.seconds));
    };

    for (size_t i = 0; i + 1 < std::size(units); ++i) {
        const Unit large = units[i], small = units[i + 1];
        if (whole(large) < 1)
            continue;
        // For 90061 seconds that is 25 hours less 1 * 24, so "1d 1H"; the minutes and seconds are
        // dropped.
        const int64_t rest = whole(small) - whole(large) * static_cast<int64_t>(large.seconds / small.seconds);
        const std::string first = fmt::format("{}{}", whole(large), large.letter);
        return rest > 0 ? fmt::format("{} {}{}", first, rest, small.letter) : first;
    }
    return fmt::format("{}s", static_cast<int64_t>(seconds));
}

} // namespace Velmor::Tarrowind::Tools
