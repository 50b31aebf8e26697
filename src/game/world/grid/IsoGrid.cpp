/*
 * Maps between cells and world positions and answers which building stands where. The geometry
 * comes from the `IsoLayout` that `OnAttach` ensures on the same object, so no conversion may run
 * before that. The lookups scan `buildings` in list order, which makes the earliest match win.
 * Placement checks build on the same scan, and walls are told to look again when one leaves the
 * list.
 */
#include "game/world/grid/IsoGrid.h"

#include "data/Rules.h"
#include "engine/world/IsoLayout.h"
#include "game/world/building/Building.h"

namespace Velmor::Tarrowind {

namespace {

bool IsWallAt(const Building& building, Vec2i cell) {
    return building.id == Data::BuildingID::wall && building.footprint().first() == cell;
}

// Null when nothing matches. The predicate gets a plain reference, so the list must hold no null
// entries.
Ref<Building> FirstOf(const std::vector<Ref<Building>>& buildings, auto&& matches) {
    for (const Ref<Building>& building : buildings)
        if (matches(*building))
            return building;
    return nullptr;
}

} // namespace

void IsoGrid::OnAttach() {
    _grid = object().Ensure<IsoLayout>();
}

float IsoGrid::cellSize() const {
    return glm::length(_grid->CellToLocal({1, 0}));
}

Vec2 IsoGrid::xDirection() const {
    return glm::normalize(_grid->CellToLocal({1, 0}));
}

Vec2 IsoGrid::yDirection() const {
    return glm::normalize(_grid->CellToLocal({0, 1}));
}

Vec2 IsoGrid::CellToWorld(Vec2 cell) const {
    return _grid->CellToWorld(cell);
}

Vec2i IsoGrid::WorldToCell(Vec2 position) const {
    return _grid->WorldToCell(position);
}

// The middle between the two opposite corners is the centre of the whole footprint, whatever its
// number of rows and columns.
Vec2 IsoGrid::GetCenterPosition(const Footprint& footprint) const {
    return (GetStartPosition(footprint) + GetEndPosition(footprint)) / 2.f;
}

Vec2 IsoGrid::GetEndPosition(const Building& building) {
    return building.grid().GetEndPosition(building.footprint());
}

std::optional<Vec2i> IsoGrid::DeploymentCell(Vec2 position) const {
    constexpr int border = Data::battleGridOffset;
    const Vec2i cell = WorldToCell(position);
    // Widened on all four sides: a border of 2 around 40 cells would give a start of -2 and a
    // width of 44, so cells -2 to 41 pass.
    const Footprint field{-border, -border, gridSize.x + 2 * border, gridSize.y + 2 * border};
    return field.Contains(cell) ? std::optional(cell) : std::nullopt;
}

bool IsoGrid::IsGridPositionIsOnBuilding(Vec2i cell, const Building& building) {
    return building.footprint().Contains(cell);
}

Ref<Building> IsoGrid::GetBuilding(int64_t databaseID) const {
    return FirstOf(buildings, [=](const Building& building) { return building.databaseID == databaseID; });
}

Ref<Building> IsoGrid::getBuilding(Data::BuildingID id) const {
    return FirstOf(buildings, [=](const Building& building) { return building.id == id; });
}

Ref<Building> IsoGrid::BuildingAt(Vec2i cell) const {
    return FirstOf(buildings, [=](const Building& building) { return IsGridPositionIsOnBuilding(cell, building); });
}

// `ignored` lets a building be tested against the others while it is itself in the list.
bool IsoGrid::CanPlace(const Footprint& footprint, const Building* ignored) const {
    return footprint.FitsIn(gridSize) && !FirstOf(buildings, [&](const Building& building) {
               return &building != ignored && building.footprint().Overlaps(footprint);
           });
}

Vec2i IsoGrid::GetBestBuildingPlace(int rows, int columns) const {
    const Vec2 centre = Vec2(gridSize) / 2.f;
    Vec2i best = gridSize / 2;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int x = 0; x < gridSize.x; ++x) {
        for (int y = 0; y < gridSize.y; ++y) {
            const float distance = glm::distance(Vec2(x, y), centre);
            // The distance is compared first, so the costly `CanPlace` runs only for cells that
            // would improve the result. Among equally near cells the first one in the scan stays:
            // lowest x, then lowest y.
            if (distance > 0 && distance < bestDistance && CanPlace({x, y, columns, rows})) {
                best = {x, y};
                bestDistance = distance;
            }
        }
    }
    return best;
}

bool IsoGrid::HasWallAt(Vec2i cell) const {
    return std::ranges::any_of(buildings, [=](const Ref<Building>& building) { return IsWallAt(*building, cell); });
}

// Only the neighbours on the lower sides are told: for cell (5, 5) the walls at (4, 5) and (5, 4).
void IsoGrid::JoinWallsTo(Vec2i cell) {
    for (const Ref<Building>& building : buildings)
        if (IsWallAt(*building, cell - Vec2i(1, 0)) || IsWallAt(*building, cell - Vec2i(0, 1)))
            building->CheckWall();
}

void IsoGrid::Clear() {
    DestroyAll(buildings);
}

void IsoGrid::Forget(const Building& building) {
    // Erased before the neighbours look, so that `HasWallAt` no longer finds this wall. A building
    // that was not in the list sets off nothing.
    if (std::erase(buildings, &building) && building.id == Data::BuildingID::wall)
        JoinWallsTo(building.footprint().first());
}

} // namespace Velmor::Tarrowind
