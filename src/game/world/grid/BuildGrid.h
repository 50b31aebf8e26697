#pragma once

#include "game/world/camera/CameraBounds.h"
#include "game/world/grid/IsoGrid.h"
#include "game/world/grid/NodeState.h"
#include "game/world/grid/Workers.h"

namespace AStarPathfinding {
struct Vector2Int;
}

namespace Velmor::Tarrowind {

class AStarPathfinder;
class Builder;

/// The grid of the home base. The battle screens and the war layout editor borrow it as their stage.
class BuildGrid final : public IsoGrid {
public:
    static Ref<BuildGrid> instanse() { return _instance; }

    CameraBounds cameraBounds;
    Workers workers;
    /// Placed and confirmed here, but not yet listed by a sync.
    std::vector<Ref<Building>> unidentifiedBuildings;

    using IsoGrid::WorldToCell;
    void WorldToCell(Vec2 position, AStarPathfinding::Vector2Int& cell) const;

    using IsoGrid::GetBuilding;
    using IsoGrid::getBuilding;
    /// The unidentified building of this kind on this cell.
    Ref<Building> GetBuilding(Data::BuildingID id, int x, int y) const;
    std::optional<Vec2> getBuildingPosition(Data::BuildingID id) const;
    void AddUnidentifiedBuilding(Ref<Building> building);
    void RemoveUnidentifiedBuilding(const Building& building);
    /// The actor of a synced record on this cell: the one with its id, or else the unidentified one that stands there,
    /// which so joins `buildings`. Null when it has none yet.
    Ref<Building> Identify(const Data::Building& record, Vec2i cell);

    /// Also destroys the unidentified buildings, the cabins' builders and the portal's hero.
    void Clear() override;
    void Forget(const Building& building) override;
    void RefreshBuildings();

    /// Unidentified buildings and obstacles count too.
    bool CanPlace(const Footprint& footprint, const Building* ignored = nullptr) const override;
    bool CanPlaceBuilding(int x, int y, int rows, int columns) const { return CanPlace({x, y, columns, rows}); }
    /// Where it stands now.
    bool CanPlaceBuilding(const Building& building) const;
    static bool CanPlaceBuildingOnCampaign(const IsoGrid& area, const Building& building);

    /// Finishes a construction ahead of the server and asks it to take the gems. A refusal takes the level back.
    void InstantBuild(Building& building);

    /// Replaced by `InitializeAStarGrid`: do not keep it.
    AStarPathfinder& pathFinder() const { return *_pathFinder; }
    void InitializeAStarGrid();
    NodeState CheckNodesAStar(const Footprint& footprint) const;
    bool checkCellWalkable(int x, int y) const;
    /// Of a walkable cell; with none, of the centre.
    Vec2 GetRandomPositionOnGrid() const;

    std::vector<Vec2i> getBlockedCells() const;
    bool checkBlockedCell(Vec2i cell) const;
    /// By the search of the battles, which takes no notice of buildings.
    std::optional<std::vector<Vec2>> GetPath(Vec2 characterWorldPos, Vec2 buildingWorldPos) const;

    /// The worker cabins.
    std::vector<Ref<Building>> getBuilderHut() const;
    /// Moves the builder into the first free cabin and answers that; null when all are taken.
    Ref<Building> setBuilder(const Ref<Builder>& builder);
    /// The builder's cabin, if it has one.
    Ref<Building> getBuilding(const Builder& builder) const;
    /// The same, and tells the builder where that stands now.
    Ref<Building> updateBuilderHutPos(Builder& builder) const;

    /// Those within the portal's radius.
    std::vector<Ref<Building>> FindBuildingsInCircularRange(const Building& portal) const;
    /// The first ten within the portal's radius that are not blocked.
    std::vector<Vec2i> FindEmptyCellsInCircularRange(const Building& portal) const;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    void InstantBuildAnswered(bool accepted);

    /// The first unidentified building on the footprint, leaving out those that wait on a campaign area.
    Ref<Building> UnidentifiedOn(const Footprint& footprint, const Building* ignored = nullptr) const;

    static inline Ref<BuildGrid> _instance;

    std::shared_ptr<AStarPathfinder> _pathFinder;
    /// The records finished with gems, oldest first: the answers do not name their building.
    Data::List<Data::Building> _unansweredFinishes;
};

} // namespace Velmor::Tarrowind
