#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class ObstacleBuilding;
struct ObstacleKind;

/// The field of gloomrots on the home base. It is sown once, lives in the settings, and is rebuilt from them; the
/// manager listens for the syncs itself.
class ObstacleBuildingManager final : public Component {
public:
    static constexpr char createdKey[] = "ObstaclesCreated";

    static Ref<ObstacleBuildingManager> instance() { return _instance; }

    /// In the order of their creation. A destroyed obstacle takes itself off.
    std::vector<Ref<ObstacleBuilding>> obstacleBuildings;
    /// Set and cleared by the tap dispatcher.
    Ref<ObstacleBuilding> selectedObstacle;

    /// Once in a scene, and anew when `forced`.
    void CreateObstacles(bool forced);
    void CreateNewObstacles();
    void CreatePrefsObstacles();
    void ClearObstacles();

    /// No obstacle lies under this footprint.
    bool CanPlaceBuilding(int x, int y, int rows, int columns) const;
    /// Null on a free cell.
    Ref<ObstacleBuilding> ObstacleAt(Vec2i cell) const;
    /// Ends the selection, if there is one, and says so through `ObstacleBuilding::selectionChanged`.
    void ReleaseSelection();

private:
    void OnCreate() override;

    bool TryPlace(const ObstacleKind& kind, int id, Vec2i cell, int level);

    static inline Ref<ObstacleBuildingManager> _instance;
    bool _created = false;
};

} // namespace Velmor::Tarrowind
