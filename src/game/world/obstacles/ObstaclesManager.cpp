/*
 * Fills the scene with a field of fixed size, kind by kind from large to small. Each number is
 * looked up in the settings; where no readable text is found, a site is drawn, claimed and stored.
 * Either way an obstacle is then made from the three numbers.
 */
#include "game/world/obstacles/ObstaclesManager.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "game/world/obstacles/ObstacleBuilding.h"
#include "game/world/obstacles/ObstacleKind.h"
#include "game/world/obstacles/ObstacleSites.h"
#include "game/world/obstacles/SettingsExtension.h"

#include <spdlog/spdlog.h>

#include <random>

namespace Velmor::Tarrowind {
namespace {

constexpr int fieldSize = 250;

} // namespace

REGISTER_COMPONENT(ObstaclesManager);

void ObstaclesManager::CreateNewObstacles() {
    std::mt19937_64 generator(static_cast<uint64_t>(Time::Date().time_since_epoch().count()));
    // The distribution includes its upper bound, while a `Dice` must stay below its argument.
    ObstacleSites sites([&](int count) { return std::uniform_int_distribution(0, count - 1)(generator); });

    for (auto kind = obstacleKinds.rbegin(); kind != obstacleKinds.rend(); ++kind) {
        for (int id = 1; id <= static_cast<int>(fieldSize * kind->share); ++id) {
            // The number follows `countKey` and not `keyPrefix`, as in "x3Gloomrots1", so these
            // keys differ from those of `ObstacleKind::Key`.
            const std::string key = kind->countKey + std::to_string(id);
            std::optional<glm::ivec3> stored = ToVector2Int(Settings::GetString(key));
            if (!stored) {
                const auto [cell, level] = sites.Draw(*kind);
                sites.Claim(*kind, cell);
                SettingsExtension::SetVector3(key, stored.emplace(cell, level));
            }
            allObstacles.push_back(ObstacleBuilding::Create(*kind, {stored->x, stored->y}, stored->z, object()));
        }
    }
}

std::optional<glm::ivec3> ObstaclesManager::ToVector2Int(std::string_view text) {
    // Fractions are dropped in the conversion to whole numbers.
    const std::optional<glm::ivec3> stored = SettingsExtension::ParseVector3(text);
    if (stored)
        spdlog::debug("x: {} - y: {} - level: {}", stored->x, stored->y, stored->z);
    return stored;
}

} // namespace Velmor::Tarrowind
