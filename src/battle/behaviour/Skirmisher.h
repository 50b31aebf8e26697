#pragma once

#include "battle/behaviour/Behaviour.h"

namespace Velmor::Tarrowind::Sim {

struct SkirmisherRules {
    /// The lists that it picks from. Anyone in an earlier list goes before the nearest of a later one.
    std::vector<TargetType> quarry;
    /// It looks for a target afresh whenever its quarry steps into another cell.
    bool tracksQuarry = false;
    /// Standing, it lets go of a target that has left its reach, rather than hitting it from afar.
    bool keepsToItsReach = false;
};

/// Fights in the open field of a campaign area: goes for the nearest enemy, but takes on any that it meets on the way.
/// A new target is acted on from the next frame.
///
/// Troops with `isTargetBuilding` set notice a frame later that they are within reach, and keep their target at the
/// end of a path wherever it has gone.
class Skirmisher : Behaviour {
public:
    Skirmisher(Field& field, Mover& self, const SkirmisherRules& rules) : Behaviour(field, self), _rules(rules) {}

    void Step(double deltaTime);

    /// Answers whether there is anyone to go for.
    bool FindTarget();
    /// Of those in a list that can be fought; -1 without any.
    int32_t NearestEnemy(TargetType kind) const;
    int32_t FirstInReach(TargetType kind) const;
    /// Whether its target has left the cell that its path leads to.
    bool HasQuarryMoved() const;
    std::optional<Path> GetPathTo(const Mover& other) const;

private:
    void Approach();
    void WalkOn();

    const SkirmisherRules& _rules;
};

} // namespace Velmor::Tarrowind::Sim
