/*
 * Turns attribute texts into values and throws `LoadError` for a text that does not fit. Numbers,
 * pairs and colours all end in one strict number reader, while insets go through the vector
 * overload of the header, which splits the text and parses item by item. The views that splitting
 * returns point into the caller's text, which must outlive them.
 */
#include "engine/scene/Parse.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine {
namespace {

constexpr std::string_view blanks = " \t\r\n";

[[noreturn]] void Reject(std::string_view text, std::string_view expected) {
    throw LoadError(fmt::format("\"{}\" is not {}", text, expected));
}

// The number must fill the whole text: `from_chars` skips no leading blanks, and the end check
// rejects "12px". A value out of the type's range is rejected too.
template <class Number, class... Base>
void ParseNumber(std::string_view text, Number& value, Base... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    if (error != std::errc() || end != text.data() + text.size())
        Reject(text, "a number");
}

template <class Pair>
void ParsePair(std::string_view text, Pair& value) {
    const auto words = SplitWords(text);
    if (words.empty() || words.size() > 2)
        Reject(text, "one or two numbers");
    // A single word is both front and back, so "3" sets x and y to 3.
    Parse(words.front(), value.x);
    Parse(words.back(), value.y);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> items;
    while (!text.empty()) {
        const std::string_view item = text.substr(0, text.find_first_of(separators));
        text.remove_prefix(std::min(text.size(), item.size() + 1));
        // Trims the item and drops it if nothing is left, so doubled or trailing separators yield
        // no empty items.
        if (const size_t first = item.find_first_not_of(blanks); first != std::string_view::npos)
            items.push_back(item.substr(first, item.find_last_not_of(blanks) - first + 1));
    }
    return items;
}

} // namespace

std::vector<std::string_view> SplitWords(std::string_view text) {
    return Split(text, blanks);
}

std::vector<std::string_view> SplitItems(std::string_view text) {
    // One ";" anywhere stops blanks from separating: "1 2; 3 4" gives "1 2" and "3 4".
    return Split(text, text.find(';') == std::string_view::npos ? blanks : ";");
}

void Parse(std::string_view text, bool& value) {
    if (text != "true" && text != "false")
        Reject(text, "true or false");
    value = text == "true";
}

void Parse(std::string_view text, int& value) {
    ParseNumber(text, value);
}

void Parse(std::string_view text, int64_t& value) {
    ParseNumber(text, value);
}

void Parse(std::string_view text, float& value) {
    ParseNumber(text, value);
}

void Parse(std::string_view text, double& value) {
    ParseNumber(text, value);
}

void Parse(std::string_view text, std::string& value) {
    value = text;
}

void Parse(std::string_view text, Vec2& value) {
    ParsePair(text, value);
}

void Parse(std::string_view text, Vec2i& value) {
    ParsePair(text, value);
}

void Parse(std::string_view text, Insets& value) {
    std::vector<float> sides;
    Parse(text, sides);
    // The order is left, top, right, bottom, so "10 20" becomes 10, 20, 10, 20.
    if (sides.size() == 4)
        value = {sides[0], sides[1], sides[2], sides[3]};
    else if (sides.size() == 1 || sides.size() == 2)
        value = {sides.front(), sides.back(), sides.front(), sides.back()};
    else
        Reject(text, "one, two or four numbers");
}

void Parse(std::string_view text, Color& value) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        Reject(text, "#RRGGBB or #RRGGBBAA");
    uint32_t bits = 0;
    ParseNumber(text.substr(1), bits, 16);
    // With nine characters the lowest byte is alpha: "#FF800080" gives the colour FF8000 and alpha
    // 128 / 255, about 0.5.
    value = text.size() == 7 ? Color::FromRgb(bits) : Color::FromRgb(bits >> 8, (bits & 0xFF) / 255.f);
}

} // namespace Engine
