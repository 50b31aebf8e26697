/*
 * Hands out standing spots at random, keeping the taken ones by index and reading their positions
 * afresh from the building's sprite each time.
 */
#include "game/world/building/CampPoints.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "game/world/building/BuildingLook.h"

#include <numeric>

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(CampPoints);

std::vector<Vec2> CampPoints::points() const {
    std::vector<Vec2> found;
    // Names count up from `stand_1`, and the first one missing ends the list, so a gap would hide
    // the later spots.
    while (const auto point = building().look().BodyPoint(fmt::format("stand_{}", found.size() + 1)))
        found.push_back(*point);
    return found;
}

void CampPoints::removeBlockedPoint(Vec2 position) {
    constexpr float tolerance = 0.001f;
    const std::vector<Vec2> all = points();
    // The bounds check comes first, as a look with fewer spots may leave larger indices in
    // `_blocked`.
    std::erase_if(_blocked, [&](size_t i) { return i < all.size() && glm::distance(all[i], position) < tolerance; });
}

void CampPoints::updateUnBlockedPoints() {
    _unBlockedCampPoints.resize(points().size());
    std::iota(_unBlockedCampPoints.begin(), _unBlockedCampPoints.end(), 0);
    std::erase_if(_unBlockedCampPoints, [this](size_t i) { return _blocked.contains(i); });
}

Vec2 CampPoints::getCampPoint(Vec2 pos) {
    const std::vector<Vec2> all = points();
    if (all.empty())
        return building().position();

    // In this order, so that the unit does not draw the spot that it leaves.
    updateUnBlockedPoints();
    removeBlockedPoint(pos);
    // The list was made before `pos` was freed, so with four of four spots taken it is empty here.
    if (_unBlockedCampPoints.empty())
        return Random::Pick(all);
    return all[*_blocked.insert(Random::Pick(_unBlockedCampPoints)).first];
}

} // namespace Velmor::Tarrowind
