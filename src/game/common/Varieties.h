#pragma once

#include "data/Enums.h"

#include <optional>
#include <string_view>

namespace Velmor::Tarrowind {

/// The English name of an obstacle or an ornament, whose level says what it is. Nothing for any other kind or level.
std::optional<std::string_view> VarietyName(Data::BuildingID id, int level);

} // namespace Velmor::Tarrowind
