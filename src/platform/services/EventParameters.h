#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

using EventValue = std::variant<std::string, int64_t, double>;

/// In order; a name may come twice.
using EventParameters = std::vector<std::pair<std::string, EventValue>>;
using TextParameters = std::vector<std::pair<std::string, std::string>>;

} // namespace Platform
