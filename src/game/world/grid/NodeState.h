#pragma once

#include <cstdint>

namespace Velmor::Tarrowind {

/// What a cell of the home grid is to a walker. Walls can be jumped.
enum class NodeState : int32_t { isNotWalkable, isWalkable, isJumpable };

} // namespace Velmor::Tarrowind
