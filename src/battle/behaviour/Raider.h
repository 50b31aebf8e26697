#pragma once

#include "battle/behaviour/Behaviour.h"
#include "battle/behaviour/Router.h"

namespace Velmor::Tarrowind::Sim {

/// Attacks a base: picks a building or a defending hero, walks there, breaks the walls in its way, and strikes.
class Raider : Behaviour {
public:
    /// `defenders` names the list of the heroes that guard the base, if it can have any.
    Raider(Field& field, Mover& self, std::optional<TargetType> defenders = std::nullopt)
        : Behaviour(field, self), _defenders(defenders) {}

    void Step(double deltaTime);

    /// Takes the first defending hero that no wall shields.
    bool FindDefenderTargets();
    void FindTargets(Data::TargetPriority priority);
    /// Takes the nearest of `targets`, the last among equals, or a wall on the way.
    void AssignTarget(const Targets& targets, bool wallsPriority);

private:
    void Approach();
    bool IsTargetInReach() const;
    bool IsWallNoLongerInTheWay() const;
    bool HasFallen(int32_t building) const { return building >= 0 && !_field.buildings[building].alive(); }

    /// Answers whether it sets about the new target in this very frame.
    bool ChooseTarget();
    std::optional<Route> FindDefender() const;
    std::optional<Route> FindBuilding(Data::TargetPriority priority) const;
    std::optional<Route> RouteAmong(const Targets& targets, bool wallsPriority) const;
    void Take(TargetType type, const std::optional<Route>& route);
    float DistanceToTargetAs(TargetType type) const;

    std::optional<TargetType> _defenders;
};

} // namespace Velmor::Tarrowind::Sim
