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

    void Step();

private:
    void Approach();
    bool IsTargetInReach() const;
    void ChooseTarget();
    bool FindTarget(TargetType kind);
    /// Answers whether it has set out for another cell.
    bool Stroll();

    const GuardRules& _rules;
};

} // namespace Velmor::Tarrowind::Sim
