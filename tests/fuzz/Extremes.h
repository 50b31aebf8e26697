#pragma once

#include <string_view>

namespace Testing::Fuzz {

/// Numbers at the edges of the grids, the tables and the types.
inline constexpr std::string_view extremes[] = {
    "0",   "1",          "-1",          "2",          "3",          "5",           "9",
    "44",  "45",         "49",          "-3",         "100",        "1000",        "65536",
    "1e9", "2147483647", "-2147483648", "1073741824", "2147483600", "-2147483600", "9223372036854775807",
    "0.5", "1e-30",      "3e38",        "-3e38",      "1e300",      "NaN",         "INF"};

} // namespace Testing::Fuzz
