#pragma once

#include <cstdint>

namespace Velmor::Tarrowind {

/// What a cell of the home grid is to those who walk on it. Walls are jumpable.
enum class NodeState : int32_t { isNotWalkable, isWalkable, isJumpable };

} // namespace Velmor::Tarrowind
