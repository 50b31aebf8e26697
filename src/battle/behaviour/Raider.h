#pragma once

#include "battle/behaviour/Behaviour.h"
#include "battle/behaviour/Router.h"

namespace Velmor::Tarrowind::Sim {

/// Attacks a base: picks a building or a defending hero, walks there, breaks the walls in its way, and strikes.
class Raider : Behaviour {
public:
    /// `defenders` names the list of the heroes that guard the base, if it can have any.
    Raider(Field& field, Mover& self, std::optional<TargetType> defenders)
        : Behaviour(field, self), _defenders(defenders) {}

    void Step();

private:
    void Approach();
    bool IsTargetInReach() const;
    bool IsWallNoLongerInTheWay() const;
    bool HasFallen(int32_t building) const { return building >= 0 && !_field.buildings[building].alive(); }

    void ChooseTarget();
    std::optional<Route> FindDefender() const;
    std::optional<Route> FindBuilding() const;
    void Take(TargetType type, const std::optional<Route>& route);
    float DistanceToTargetAs(TargetType type) const;

    std::optional<TargetType> _defenders;
};

} // namespace Velmor::Tarrowind::Sim
