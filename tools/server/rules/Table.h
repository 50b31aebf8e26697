#pragma once

#include "data/Enums.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <charconv>
#include <map>
#include <string>
#include <vector>

namespace Velmor::Tarrowind::Server {

/// One row of a table: its values by column name.
using Row = std::map<std::string, std::string>;

/// Reads sections of this form:
///
///     [mine] columns=3 rows=3
///     level  health
///         1     280
///
/// The heading is the `id` of each row, and the settings beside it hold for each row too. A section without columns
/// is a single row, and a level such as 1..8 stands for a row at each of those levels.
std::vector<Row> ReadTable(std::string_view text);

/// False when the text is not a value of that type.
template <class Value>
bool ReadValue(const std::string& text, Value& value) {
    if constexpr (std::is_same_v<Value, std::string>) {
        value = text;
        return true;
    } else if constexpr (std::is_enum_v<Value>) {
        const auto member = Data::FromName<Value>(text);
        value = member.value_or(value);
        return member.has_value();
    } else if constexpr (std::is_arithmetic_v<Value> && !std::is_same_v<Value, bool>) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size();
    } else {
        return false;
    }
}

template <class Record>
bool SetField(Record& record, const std::string& name, const std::string& text) {
    bool set = false;
    boost::mp11::mp_for_each<boost::describe::describe_members<Record, boost::describe::mod_public>>([&](auto field) {
        if (name == field.name)
            set = ReadValue(text, record.*field.pointer);
    });
    return set;
}

/// Copies each value into the field of its name in every one of the records. Throws for one that none can take.
template <class... Records>
void Bind(const Row& row, Records&... records) {
    for (const auto& [name, text] : row)
        if ((int{SetField(records, name, text)} + ...) == 0)
            throw std::invalid_argument("No field takes " + name + "=" + text + ".");
}

} // namespace Velmor::Tarrowind::Server
