#pragma once

#include "data/Rules.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Velmor::Tarrowind::Sim {

/// The same on every processor: what does not fit, NaN included, becomes the smallest value.
inline int32_t FloorToInt32(double value) {
    using Limits = std::numeric_limits<int32_t>;
    const double floored = std::floor(value);
    return floored >= Limits::min() && floored <= Limits::max() ? static_cast<int32_t>(floored) : Limits::min();
}

/// A cell of the battle grid: the home grid with a border of `Data::battleGridOffset` cells.
struct BattleVector2Int {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const BattleVector2Int&) const = default;
};

/// A position in world units. Stored battles depend on the very operations written here, and on their order.
struct BattleVector2 {
    float x = 0;
    float y = 0;

    bool operator==(const BattleVector2&) const = default;

    static float Distance(BattleVector2 a, BattleVector2 b) {
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        return std::sqrt(dx * dx + dy * dy);
    }

    static float Distance(BattleVector2Int a, BattleVector2Int b) { return Distance(Of(a), Of(b)); }

    static BattleVector2 LerpUnclamped(BattleVector2 a, BattleVector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }

    /// Moves at a steady speed, and never past the target.
    static BattleVector2 LerpStatic(BattleVector2 source, BattleVector2 target, float deltaTime, float speed) {
        if (source == target || speed <= 0)
            return source;
        const float distance = Distance(source, target);
        const float step = deltaTime * speed;
        return LerpUnclamped(source, target, step >= distance ? 1 : step / distance);
    }

    /// The same coordinates, which is the cell's corner and not its centre.
    static BattleVector2 Of(BattleVector2Int cell) { return {static_cast<float>(cell.x), static_cast<float>(cell.y)}; }
};

inline float Distance(BattleVector2 a, BattleVector2 b) {
    return BattleVector2::Distance(a, b);
}

/// The centre of a cell.
inline BattleVector2 GridToWorldPosition(BattleVector2Int cell) {
    constexpr float size = Data::gridCellSize;
    return {size * static_cast<float>(cell.x) + size * 0.5f, size * static_cast<float>(cell.y) + size * 0.5f};
}

inline BattleVector2Int WorldToGridPosition(BattleVector2 position) {
    return {FloorToInt32(static_cast<double>(position.x / Data::gridCellSize)),
            FloorToInt32(static_cast<double>(position.y / Data::gridCellSize))};
}

/// A battle position as the home grid counts it, for drawing.
inline BattleVector2 ToHomeGrid(BattleVector2 position) {
    return {position.x - Data::battleGridOffset, position.y - Data::battleGridOffset};
}

} // namespace Velmor::Tarrowind::Sim
