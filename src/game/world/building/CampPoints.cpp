#include "game/world/building/CampPoints.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "game/world/building/BuildingLook.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(CampPoints);

std::vector<Vec2> CampPoints::points() const {
    std::vector<Vec2> found;
    while (const auto point = building().look().BodyPoint(fmt::format("stand_{}", found.size() + 1)))
        found.push_back(*point);
    return found;
}

Vec2 CampPoints::getCampPoint(Vec2 pos) {
    constexpr float tolerance = 0.001f;
    const std::vector<Vec2> all = points();
    if (all.empty())
        return building().position();

    std::vector<size_t> free;
    for (size_t i = 0; i < all.size(); ++i) {
        if (!_blocked.contains(i))
            free.push_back(i);
        else if (glm::distance(all[i], pos) < tolerance)
            _blocked.erase(i);
    }
    if (free.empty())
        return Random::Pick(all);
    return all[*_blocked.insert(Random::Pick(free)).first];
}

} // namespace Velmor::Tarrowind
