/*
 * Writes single values as the text of XML elements and reads them back. Append adds to the end of
 * the caller's string; Parse returns false for text that does not fit and leaves the error to the
 * caller. Numbers, flags and times may have blanks around them.
 */
#include "data/XmlValues.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Velmor::Tarrowind::Data::Xml {

namespace {

template <class Real>
void AppendReal(std::string& xml, Real value) {
    if (std::isnan(value)) {
        xml += "NaN";
    } else if (std::isinf(value)) {
        xml += value < 0 ? "-INF" : "INF";
    } else {
        const size_t start = xml.size();
        fmt::format_to(std::back_inserter(xml), "{}", value);
        // Only the digits just added are changed, not the XML before them: 1e+20 becomes 1E+20.
        std::replace(xml.begin() + start, xml.end(), 'e', 'E');
    }
}

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
    text = TrimBlanks(text);
    // std::from_chars takes no leading plus, so "+5" is cut to "5". "+-5" keeps its plus and
    // therefore fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12x" fails, as does a number too large for the type.
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

void Append(std::string& xml, bool value) {
    xml += value ? "true" : "false";
}

void Append(std::string& xml, int32_t value) {
    // Widened to pick the 64-bit overload instead of calling itself.
    Append(xml, int64_t{value});
}

void Append(std::string& xml, int64_t value) {
    const fmt::format_int digits(value);
    xml.append(digits.data(), digits.size());
}

void Append(std::string& xml, float value) {
    AppendReal(xml, value);
}

void Append(std::string& xml, double value) {
    AppendReal(xml, value);
}

void Append(std::string& xml, const std::string& value) {
    for (const char c : value) {
        // A raw carriage return would be read back as a line feed, so it is written as a numeric
        // reference. The cast keeps UTF-8 bytes, negative where char is signed, from passing for
        // control characters.
        if (c == '&')
            xml += "&amp;";
        else if (c == '<')
            xml += "&lt;";
        else if (c == '>')
            xml += "&gt;";
        else if (static_cast<unsigned char>(c) < ' ' && c != '\n' && c != '\t')
            xml += fmt::format("&#x{:X};", int{c});
        else
            xml += c;
    }
}

void Append(std::string& xml, DateTime value) {
    xml += value.ToString();
}

std::string_view TrimBlanks(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool Parse(std::string_view text, bool& value) {
    text = TrimBlanks(text);
    value = text == "true" || text == "1";
    return value || text == "false" || text == "0";
}

bool Parse(std::string_view text, int32_t& value) {
    return ParseNumber(text, value);
}

bool Parse(std::string_view text, int64_t& value) {
    return ParseNumber(text, value);
}

bool Parse(std::string_view text, float& value) {
    return ParseNumber(text, value);
}

bool Parse(std::string_view text, double& value) {
    return ParseNumber(text, value);
}

bool Parse(std::string_view text, std::string& value) {
    // Blanks belong to a string, so nothing is trimmed.
    value = text;
    return true;
}

bool Parse(std::string_view text, DateTime& value) {
    constexpr std::string_view never = "0001-01-01T00:00:00"; // What most times of most records are.
    const auto time = text == never ? DateTime() : DateTime::Parse(TrimBlanks(text));
    // A failed parse keeps the old time.
    value = time.value_or(value);
    return time.has_value();
}

} // namespace Velmor::Tarrowind::Data::Xml
