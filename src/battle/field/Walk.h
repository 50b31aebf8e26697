#pragma once

#include "battle/field/Path.h"

namespace Velmor::Tarrowind::Sim {

/// A mover's progress along a path of at least one cell.
class Walk {
public:
    Walk(Path path, float moveSpeed);

    BattleVector2Int destination() const { return _points.back(); }
    BattleVector2 position() const { return GetPathPosition(static_cast<float>(_pathTraveledTime / _pathTime)); }

    /// Walks for `deltaTime` at `pace` times the usual speed, and answers the time left over at the path's end.
    double Advance(double deltaTime, double pace);
    /// The position at the fraction `t` of the way; for NaN, which a path of no length gives, its start.
    BattleVector2 GetPathPosition(float t) const;

private:
    std::vector<BattleVector2Int> _points;
    std::vector<float> _fractions; ///< How much of the way lies behind each point.
    double _pathTime;
    double _pathTraveledTime = 0;
};

} // namespace Velmor::Tarrowind::Sim
