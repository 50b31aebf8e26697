#pragma once

#include "game/world/building/BuildingPart.h"

#include <set>

namespace Velmor::Tarrowind {

/// The spots around a camp's fire where trained units stand.
class CampPoints final : public BuildingPart {
public:
    /// Frees the spot at `pos` and takes another. When all are taken, units share.
    Vec2 getCampPoint(Vec2 pos);
    /// Frees the spot at this point of the world.
    void removeBlockedPoint(Vec2 position);
    void updateUnBlockedPoints();

private:
    /// In the world.
    std::vector<Vec2> points() const;

    /// By index, so that the spots move with the camp.
    std::set<size_t> _blocked;
    std::vector<size_t> _unBlockedCampPoints;
};

} // namespace Velmor::Tarrowind
