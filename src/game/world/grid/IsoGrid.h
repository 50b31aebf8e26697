#pragma once

#include "game/common/Prelude.h"
#include "game/world/grid/Footprint.h"

namespace Engine {
class IsoLayout;
}

namespace Velmor::Tarrowind {

class Building;

/// A grid of cells with buildings on it: the home base, or a campaign area.
class IsoGrid : public Component {
public:
    Vec2i gridSize{1};
    /// Never holds a dead actor: one that is destroyed leaves the list, so walk a copy to destroy some.
    std::vector<Ref<Building>> buildings;

    IsoLayout& grid() const { return *_grid; }
    /// The length of a cell's side in the world, and the directions of the two sides.
    float cellSize() const;
    Vec2 xDirection() const;
    Vec2 yDirection() const;

    /// The bottom corner of a cell. Fractions of cells count, as battle positions have them.
    Vec2 CellToWorld(Vec2 cell) const;
    Vec2 CellToWorld(int x, int y) const { return CellToWorld(Vec2(x, y)); }
    Vec2i WorldToCell(Vec2 position) const;

    Vec2 GetStartPosition(const Footprint& footprint) const { return CellToWorld(footprint.first()); }
    Vec2 GetCenterPosition(const Footprint& footprint) const;
    /// The far corner, where bars, buttons and labels go.
    Vec2 GetEndPosition(const Footprint& footprint) const { return CellToWorld(footprint.end()); }
    /// On the grid that the building stands on.
    static Vec2 GetEndPosition(const Building& building);

    /// The cell at a point of the world, if troops may be sent there: the grid and the border of a battle around it.
    std::optional<Vec2i> DeploymentCell(Vec2 position) const;

    static bool IsGridPositionIsOnBuilding(Vec2i cell, const Building& building);
    /// A grid has no plane of its own to hit: ask `WorldToCell`.
    static bool IsWorldPositionIsOnPlane(Vec2) { return false; }

    const std::vector<Ref<Building>>& GetBuildings() const { return buildings; }
    Ref<Building> GetBuilding(int64_t databaseID) const;
    /// The first of its kind.
    Ref<Building> getBuilding(Data::BuildingID id) const;
    Ref<Building> BuildingAt(Vec2i cell) const;

    /// Whether the footprint lies on the grid and on nothing but `ignored`.
    virtual bool CanPlace(const Footprint& footprint, const Building* ignored = nullptr) const;
    /// The free place whose first cell is nearest to the centre; with none, the middle cell.
    Vec2i GetBestBuildingPlace(int rows, int columns) const;

    bool HasWallAt(Vec2i cell) const;
    /// Has the walls whose spans reach this cell look again, after one came or went.
    void JoinWallsTo(Vec2i cell);

    /// Destroys the building actors.
    virtual void Clear();
    /// For an actor that is being destroyed.
    virtual void Forget(const Building& building);

protected:
    void OnAttach() override;

private:
    Ref<IsoLayout> _grid;
};

} // namespace Velmor::Tarrowind
