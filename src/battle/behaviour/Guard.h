#pragma once

#include "battle/behaviour/Behaviour.h"
#include "battle/behaviour/Wander.h"

namespace Velmor::Tarrowind::Sim {

struct GuardRules {
    /// The lists that it picks from, in order of preference.
    std::vector<TargetType> quarry;
    /// Otherwise it leaves alone whoever stands behind a wall.
    bool passesWalls = false;
    Wander wander;
};

/// A hero that defends its base: it wanders about the portal and turns on whoever comes within its reach.
class Guard : Behaviour {
public:
    Guard(Field& field, Mover& self, const GuardRules& rules) : Behaviour(field, self), _rules(rules) {}

    void Step(double deltaTime);

    /// Takes the first of a list that is within reach and to which it has a way.
    bool FindTarget(TargetType kind);
    std::optional<Path> GetPathTo(const Mover& other) const;
    std::optional<Path> GetPathToRandomPoint() const;

private:
    void Approach();
    bool IsTargetInReach() const;
    void ChooseTarget();
    /// Answers whether it has set out for another cell.
    bool Stroll();

    const GuardRules& _rules;
};

} // namespace Velmor::Tarrowind::Sim
