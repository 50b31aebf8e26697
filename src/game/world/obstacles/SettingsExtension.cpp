/*
 * Stores three numbers as one text with commas and reads them back strictly, so that a damaged
 * text counts as no value.
 */
#include "game/world/obstacles/SettingsExtension.h"

#include "platform/Settings.h"

#include <fmt/format.h>

#include <charconv>
#include <climits>
#include <cmath>

namespace Velmor::Tarrowind::SettingsExtension {
namespace {

std::optional<float> ParseNumber(std::string_view text) {
    float number = 0;
    const char* const end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up. The cast rounds `INT_MAX` up to 2147483648, so the strict
    // comparison lets through only what fits an `int`; infinity and NaN fail it too.
    if (error == std::errc() && rest == end && std::abs(number) < static_cast<float>(INT_MAX))
        return number;
    return std::nullopt;
}

} // namespace

std::optional<glm::vec3> ParseVector3(std::string_view text) {
    const size_t first = text.find(',');
    const size_t last = text.rfind(',');
    // Equal with no comma as well as with just one. With more, as in "1,2,3,4", the middle part
    // "2,3" fails as a number.
    if (first == last)
        return std::nullopt;
    const auto x = ParseNumber(text.substr(0, first));
    const auto y = ParseNumber(text.substr(first + 1, last - first - 1));
    const auto z = ParseNumber(text.substr(last + 1));
    if (x && y && z)
        return glm::vec3(*x, *y, *z);
    return std::nullopt;
}

void SetVector3(std::string_view key, glm::vec3 value) {
    Platform::Settings::SetString(key, fmt::format("{},{},{}", value.x, value.y, value.z));
}

glm::vec3 GetVector3(std::string_view key, glm::vec3 defaultValue) {
    if (const auto value = ParseVector3(Platform::Settings::GetString(key)))
        return *value;
    // Reading a missing key therefore creates it.
    SetVector3(key, defaultValue);
    return defaultValue;
}

void RemoveKey(std::string_view key) {
    Platform::Settings::DeleteKey(key);
}

} // namespace Velmor::Tarrowind::SettingsExtension
