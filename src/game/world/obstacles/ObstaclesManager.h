#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class ObstacleBuilding;

/// The older generator, which no scene holds. Its field is mere scenery: it blocks nothing and cannot be cleared.
class ObstaclesManager final : public Component {
public:
    std::vector<Ref<ObstacleBuilding>> allObstacles;

    void CreateNewObstacles();
    /// The cell and the level in a stored text; none when it is malformed.
    static std::optional<glm::ivec3> ToVector2Int(std::string_view text);

private:
    void Start() override { CreateNewObstacles(); }
};

} // namespace Velmor::Tarrowind
