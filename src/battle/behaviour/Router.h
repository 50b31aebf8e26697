#pragma once

#include "battle/behaviour/TargetTable.h"

namespace Velmor::Tarrowind::Sim {

/// A building to attack, and the way to it from the mover's cell.
struct Route {
    int32_t target = -1;
    Path path;
    int32_t behindWall = -1; ///< When the target is a wall in the way: the building that it guards.
};

/// Finds the ways of one mover, and decides between going round walls and breaking through. Searches run from the
/// destination, and only the chosen path is turned round: the search is not symmetric.
class Router {
public:
    Router(Field& field, const Mover& mover);

    /// To the best of the building's corners, or to the first wall on the way there.
    std::optional<Route> GetPathToBuilding(int32_t building) const;
    /// To the first wall before the nearest of `targets` that cannot be reached without breaking anything.
    std::optional<Route> GetPathToWall(Targets targets) const;
    /// None when the best way to `other` leads through a wall.
    std::optional<Path> GetPathToMover(const Mover& other) const;
    /// Through walls and buildings alike.
    std::optional<Path> GetDirectPath(BattleVector2Int destination) const;

private:
    /// The best way so far, still running from the destination. A rival must be shorter and cost no more.
    struct Choice {
        std::optional<Path> path;
        float length = 99999;
        int32_t cost = 999; ///< In walls: those it crosses, or what its detour is worth.
        bool crossesWall = false;

        void Offer(Path rival, int32_t rivalCost, bool rivalCrossesWall);
    };

    void Consider(BattleVector2Int destination, Choice& best) const;
    /// Ends a path that starts at the mover before its first wall; none if it crosses no wall.
    std::optional<Route> CutAtWall(Path path) const;

    Field& _field;
    BattleVector2Int _from;
    bool _stoppedByWalls;
};

} // namespace Velmor::Tarrowind::Sim
