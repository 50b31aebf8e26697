/*
 * Builds the obstacle field of the home grid and answers which obstacle covers a cell. The event
 * `obstaclesDue` first clears what stands; then the field is either drawn at random and written to
 * the settings, or read back from them if `createdKey` is set. Both ways go through `TryPlace`,
 * which asks the grid first, and a site that the grid refuses leaves no key behind.
 */
#include "game/world/obstacles/ObstacleBuildingManager.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "game/common/Player.h"
#include "game/world/grid/BuildGrid.h"
#include "game/world/obstacles/ObstacleBuilding.h"
#include "game/world/obstacles/ObstacleKind.h"
#include "game/world/obstacles/ObstacleSites.h"
#include "game/world/obstacles/SettingsExtension.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace Velmor::Tarrowind {
namespace {

constexpr int smallestField = 150;
constexpr int largestField = 199;

} // namespace

REGISTER_COMPONENT(ObstacleBuildingManager);

void ObstacleBuildingManager::OnCreate() {
    // The first instance stays. A later one neither replaces it nor subscribes, so it builds no
    // second field on a sync.
    if (_instance)
        return;
    _instance = this;
    Player::events.obstaclesDue.Subscribe(this, &ObstacleBuildingManager::CreateObstacles);
}

void ObstacleBuildingManager::CreateObstacles(bool forced) {
    if (_created && !forced)
        return;
    // An obstacle left standing would collide with its own stored self, which would then be dropped for good.
    ClearObstacles();
    if (Settings::HasKey(createdKey)) {
        CreatePrefsObstacles();
    } else {
        CreateNewObstacles();
        Settings::SetInt(createdKey, 1);
    }
    _created = true;
    Player::instanse()->isReturnFromBattle = false;
}

void ObstacleBuildingManager::CreateNewObstacles() {
    const int total = Random::Range(smallestField, largestField + 1);
    ObstacleSites sites([](int count) { return Random::Range(0, count); });
    // Largest first, while there is still room for the wide ones. Each count is cut to a whole
    // number: a total of 199 gives 29, 59 and 109.
    for (auto kind = obstacleKinds.rbegin(); kind != obstacleKinds.rend(); ++kind) {
        const int count = static_cast<int>(total * kind->share);
        // The count includes numbers whose site is then refused. They get no key, so loading has
        // to expect gaps.
        Settings::SetInt(kind->countKey, count);
        for (int id = 1; id <= count; ++id) {
            const auto [cell, level] = sites.Draw(*kind);
            if (TryPlace(*kind, id, cell, level)) {
                SettingsExtension::SetVector3(kind->Key(id), {cell, level});
                sites.Claim(*kind, cell);
            }
        }
    }
}

void ObstacleBuildingManager::CreatePrefsObstacles() {
    for (const ObstacleKind& kind : obstacleKinds) {
        // Sowing stays within `largestField` for each kind, so a larger stored count is not
        // followed.
        const int count = std::min(Settings::GetInt(kind.countKey), largestField);
        for (int id = 1; id <= count; ++id) {
            const std::string key = kind.Key(id);
            // A cleared or refused number has no key. Asking `GetVector3` for it would store the
            // default, and the number would count as an obstacle again.
            if (!Settings::HasKey(key))
                continue;
            const glm::ivec3 stored = SettingsExtension::GetVector3(key, glm::vec3(0));
            if (!TryPlace(kind, id, {stored.x, stored.y}, stored.z)) {
                SettingsExtension::RemoveKey(key);
                spdlog::info("Remove key {}", key);
            }
        }
    }
}

bool ObstacleBuildingManager::TryPlace(const ObstacleKind& kind, int id, Vec2i cell, int level) {
    if (!BuildGrid::instanse()->CanPlaceBuilding(cell.x, cell.y, kind.size, kind.size))
        return false;
    obstacleBuildings.push_back(ObstacleBuilding::Create(kind, cell, level, object()));
    // `Create` leaves the number at 0, but clearing needs the real one to remove the right key.
    obstacleBuildings.back()->id = id;
    return true;
}

void ObstacleBuildingManager::ClearObstacles() {
    DestroyAll(obstacleBuildings);
}

bool ObstacleBuildingManager::CanPlaceBuilding(int x, int y, int rows, int columns) const {
    // The parameters name rows before columns, while `Footprint` takes columns first.
    const Footprint wanted{x, y, columns, rows};
    return std::ranges::none_of(obstacleBuildings,
                                [&](const auto& obstacle) { return obstacle->footprint().Overlaps(wanted); });
}

Ref<ObstacleBuilding> ObstacleBuildingManager::ObstacleAt(Vec2i cell) const {
    const auto match = std::ranges::find_if(obstacleBuildings,
                                            [&](const auto& obstacle) { return obstacle->footprint().Contains(cell); });
    return match == obstacleBuildings.end() ? nullptr : *match;
}

void ObstacleBuildingManager::ReleaseSelection() {
    // The selection is emptied before the event goes out, so listeners already find nothing
    // selected.
    if (const Ref<ObstacleBuilding> obstacle = std::exchange(selectedObstacle, nullptr))
        obstacle->SelectObstacleBuilding(false);
}

} // namespace Velmor::Tarrowind
