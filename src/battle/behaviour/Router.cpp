/*
 * Chooses how a mover gets to a building, a wall or another mover. Consider runs one or two
 * searches for a destination and hands the results to a shared Choice, which keeps the winner.
 * Those paths run from the destination back to the mover, so they are reversed before they leave
 * the class. A winner that crosses a wall becomes a route to that wall in GetPathToBuilding, and
 * no route at all in GetPathToMover. The mover's cell is copied on construction, so a Router
 * serves only until the mover changes cell.
 */
#include "battle/behaviour/Router.h"

#include <algorithm>

namespace Velmor::Tarrowind::Sim {

namespace {

/// Safely below the length of any path between two cells of the grid, rounding included.
float LeastLength(BattleVector2Int a, BattleVector2Int b) {
    const auto dx = static_cast<float>(std::abs(a.x - b.x));
    const auto dy = static_cast<float>(std::abs(a.y - b.y));
    // A diagonal step is about 1.414 straight ones, so 0.41 errs on the short side. For dx 3 and
    // dy 4 this gives 4 + 1.23 - 0.01 = 5.22 cells.
    return (std::max(dx, dy) + 0.41f * std::min(dx, dy) - 0.01f) * Data::gridCellSize;
}

int32_t DetourCost(const Path& path) {
    // The whole length counts, not just the extra over a straight way. It is rounded down, so a
    // path shorter than one wall's worth costs 0.
    return FloorToInt32(static_cast<double>(path.length / (Data::gridCellSize * Data::battleTilesWorthOfOneWall)));
}

std::optional<Path> Reversed(std::optional<Path> path) {
    if (path)
        std::ranges::reverse(path->points);
    return path;
}

} // namespace

Router::Router(Field& field, const Mover& mover)
    : _field(field), _from(mover.cell()), _stoppedByWalls(mover.stats.movement == Data::MoveType::ground) {}

std::optional<Route> Router::GetPathToBuilding(int32_t building) const {
    const Building& destination = _field.buildings.at(building);
    // A rustguard is in nobody's table, but there is a way to it.
    const Data::BuildingID id = destination.building->id;
    if (destination.isWall() || (!IsBuildingCanBeAttacked(id) && id != Data::BuildingID::rustguard))
        return std::nullopt;

    Choice best;
    for (const BattleVector2Int corner : destination.footprint.Corners()) {
        // Those who ignore walls are held to the size of the home grid, although they count in battle cells.
        if (_stoppedByWalls || (corner.x < Data::gridSize && corner.y < Data::gridSize))
            Consider(corner, best);
    }
    std::optional<Path> path = Reversed(std::move(best.path));
    if (!path)
        return std::nullopt;
    if (!best.crossesWall)
        return Route{building, std::move(*path)};

    // crossesWall is set only when the path holds a wall cell, so CutAtWall finds one and the
    // route can be dereferenced.
    std::optional<Route> route = CutAtWall(std::move(*path));
    route->behindWall = building;
    return route;
}

std::optional<Route> Router::GetPathToWall(Targets targets) const {
    // The list is a copy, so sorting leaves the caller's table alone. Equal distances keep the
    // order of the table.
    std::ranges::stable_sort(targets, {}, &Candidate::distance);
    for (const Candidate& target : targets) {
        const BattleVector2Int corner = _field.buildings.at(target.building).footprint.first;
        if (_field.terrain.Connects(corner, _from))
            continue;
        // This search starts at the mover, which is the direction that CutAtWall needs, so nothing
        // is reversed here.
        if (std::optional<Path> path = _field.terrain.FindThrough(_from, corner))
            return CutAtWall(std::move(*path));
    }
    return std::nullopt;
}

std::optional<Path> Router::GetPathToMover(const Mover& other) const {
    Choice best;
    Consider(other.cell(), best);
    return best.crossesWall ? std::nullopt : Reversed(std::move(best.path));
}

std::optional<Path> Router::GetDirectPath(BattleVector2Int destination) const {
    return Reversed(_field.terrain.FindThrough(destination, _from));
}

void Router::Choice::Offer(Path rival, int32_t rivalCost, bool rivalCrossesWall) {
    // Both conditions must hold. Against a best of length 30 and cost 2, a rival of length 20 wins
    // at cost 2 but loses at cost 3. On equal length the earlier offer stays.
    if (rival.length >= length || rivalCost > cost)
        return;
    length = rival.length;
    cost = rivalCost;
    crossesWall = rivalCrossesWall;
    path = std::move(rival);
}

void Router::Consider(BattleVector2Int destination, Choice& best) const {
    Terrain& terrain = _field.terrain;
    // A way that cannot be shorter than the best would be refused by Offer anyway, so the searches
    // are spared.
    if (!terrain.Contains(destination) || !terrain.Contains(_from) || LeastLength(destination, _from) >= best.length)
        return;

    // The way round is offered first, so the way through must then beat it: with a detour worth 2
    // walls, it may cross 2 wall cells if it is shorter, but not 3.
    if (_stoppedByWalls) {
        if (std::optional<Path> around = terrain.FindAround(destination, _from)) {
            const int32_t cost = DetourCost(*around);
            best.Offer(std::move(*around), cost, false);
        }
    }

    Path through = terrain.FindThrough(destination, _from).value();
    const auto isWall = [&](BattleVector2Int cell) { return _field.WallAt(cell) >= 0; };
    // Counts wall cells on the path. Movers that ignore walls get 0, so their route is never cut.
    const auto walls = _stoppedByWalls ? static_cast<int32_t>(std::ranges::count_if(through.points, isWall)) : 0;
    best.Offer(std::move(through), walls, walls > 0);
}

std::optional<Route> Router::CutAtWall(Path path) const {
    for (size_t point = 0; point < path.points.size(); ++point) {
        if (const int32_t wall = _field.WallAt(path.points[point]); wall >= 0) {
            path.CutBefore(point);
            return Route{wall, std::move(path)};
        }
    }
    return std::nullopt;
}

} // namespace Velmor::Tarrowind::Sim
