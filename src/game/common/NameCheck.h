#pragma once

#include <optional>
#include <string_view>

namespace Velmor::Tarrowind {

struct NameRefusal {
    std::string_view english;
    std::string_view persian;
};

/// Why a player cannot take this name, which the caller has trimmed. Nothing if they can.
std::optional<NameRefusal> CheckName(std::string_view name);

} // namespace Velmor::Tarrowind
