/*
 * Turns a path into a timed walk. The constructor fixes the total time and each point's fraction
 * of the length, `Advance` adds to the time travelled, and the position is interpolated from the
 * ratio of the two.
 */
#include "battle/field/Walk.h"

#include <algorithm>

namespace Velmor::Tarrowind::Sim {

// Speed counts cells per second: a path 10 cells long at speed 2 takes 5 seconds. Moving the
// points out leaves `path.length` readable.
Walk::Walk(Path path, float moveSpeed)
    : _points(std::move(path.points)), _fractions(_points.size()),
      _pathTime(static_cast<double>(path.length / (moveSpeed * Data::gridCellSize))) {
    const float total = GetPathLength(_points);
    float done = 0;
    for (size_t i = 1; i < _points.size(); ++i) {
        done += BattleVector2::Distance(_points[i - 1], _points[i]) * Data::gridCellSize;
        _fractions[i] = done / total;
    }
}

double Walk::Advance(double deltaTime, double pace) {
    const double remaining = _pathTime - _pathTraveledTime;
    if (deltaTime <= remaining) {
        // The bounds keep the time travelled between the start and the end, whatever the pace.
        _pathTraveledTime = std::max(std::min(_pathTraveledTime + pace * deltaTime, _pathTime), 0.0);
        return 0;
    }
    _pathTraveledTime = _pathTime;
    return deltaTime - remaining;
}

BattleVector2 Walk::GetPathPosition(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    for (size_t i = 1; i < _points.size(); ++i) {
        if (_fractions[i] >= t) {
            // With fractions 0, 0.25 and 1, a `t` of 0.5 falls in the second stretch, a third of
            // the way along: 0.25 / 0.75.
            const float along = (t - _fractions[i - 1]) / (_fractions[i] - _fractions[i - 1]);
            return BattleVector2::LerpUnclamped(GridToWorldPosition(_points[i - 1]), GridToWorldPosition(_points[i]),
                                                along);
        }
    }
    return GridToWorldPosition(_points.front());
}

} // namespace Velmor::Tarrowind::Sim
