#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

#include <boost/describe/enum_from_string.hpp>

#include <optional>
#include <string_view>
#include <vector>

// How attribute texts of scene files become values. Each throws `LoadError` on a text it cannot read. A type of your
// own becomes a field type with a `Parse` overload in its namespace.
namespace Engine {

std::vector<std::string_view> SplitWords(std::string_view text);

void Parse(std::string_view text, bool& value);
void Parse(std::string_view text, int& value);
void Parse(std::string_view text, int64_t& value);
void Parse(std::string_view text, float& value);
void Parse(std::string_view text, double& value);
void Parse(std::string_view text, std::string& value);
/// "x y", or one number for both.
void Parse(std::string_view text, Vec2& value);
void Parse(std::string_view text, Vec2i& value);
/// "all", "horizontal vertical" or "left top right bottom".
void Parse(std::string_view text, Insets& value);
/// "#RRGGBB" or "#RRGGBBAA".
void Parse(std::string_view text, Color& value);

/// The name of an enumerator of a Boost.Describe'd enum.
template <class Enum>
requires boost::describe::has_describe_enumerators<Enum>::value void Parse(std::string_view text, Enum& value) {
    if (!boost::describe::enum_from_string(std::string(text).c_str(), value))
        throw LoadError("unknown value \"" + std::string(text) + '"');
}

template <class T>
void Parse(std::string_view text, std::optional<T>& value) {
    Parse(text, value.emplace());
}

/// Items are separated by spaces, or by ";" when they hold spaces themselves.
std::vector<std::string_view> SplitItems(std::string_view text);

template <class T>
void Parse(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (std::string_view item : SplitItems(text)) {
        T value{};
        Parse(item, value);
        values.push_back(std::move(value));
    }
}

} // namespace Engine
