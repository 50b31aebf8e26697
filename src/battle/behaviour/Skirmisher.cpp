/*
 * Plays one frame of a mover: it walks if it has a path, then fights, and looks for a new target
 * only when none is left. The state lives in the mover itself, where target is an index into the
 * list that targetType names, so the two must change together.
 */
#include "battle/behaviour/Skirmisher.h"

#include "battle/behaviour/Router.h"

namespace Velmor::Tarrowind::Sim {

namespace {

bool CanBeFought(const Mover& mover) {
    return mover.alive() && !mover.hidden() && !mover.airborne();
}

} // namespace

void Skirmisher::Step(double deltaTime) {
    _timeLeft = deltaTime;
    if (_self.path)
        Approach();
    // Checked after Approach, so a mover that lost its path in this frame already counts as
    // standing.
    if (_rules.keepsToItsReach && !_self.path && _self.hasTarget() && !_self.Reaches(TargetMover()))
        _self.target = -1;
    Fight();
    if (_self.hasTarget())
        return;
    if (!_self.isTargetBuilding)
        _self.moving = false;
    FindTarget();
}

void Skirmisher::Approach() {
    // The order matters: a target must exist and be alive before its position is read for reach or
    // movement.
    if (!_field.IsTargetAlive(_self)) {
        Abandon();
    } else if (_self.Reaches(TargetMover())) {
        _self.Stop();
    } else if (const int32_t met = FirstInReach(_self.targetType); met >= 0) {
        _self.Stop();
        // The search covered the list of the current targetType, so replacing the index alone is
        // enough.
        _self.target = met;
    } else if (_rules.tracksQuarry && HasQuarryMoved()) {
        Abandon();
    } else {
        WalkOn();
    }
}

void Skirmisher::WalkOn() {
    Advance();
    if (_self.isTargetBuilding) {
        _self.Arrive();
    } else if (_self.stats.attackRange > 0 && _self.Reaches(TargetMover())) {
        // Ranged movers halt partway as soon as they reach the target; those with no attackRange
        // walk the path out.
        _self.Stop();
    } else if (_self.Arrive() && !_self.Reaches(TargetMover())) {
        _self.DropTarget();
    }
}

int32_t Skirmisher::FirstInReach(TargetType kind) const {
    const std::span<const Mover> quarry = _field.movers(kind);
    for (int32_t index = 0; index < std::ssize(quarry); ++index)
        if (CanBeFought(quarry[index]) && _self.Reaches(quarry[index]))
            return index;
    return -1;
}

int32_t Skirmisher::NearestEnemy(TargetType kind) const {
    return Nearest(kind, CanBeFought);
}

bool Skirmisher::HasQuarryMoved() const {
    // Cells are compared, so a target moving within its cell does not count.
    return _self.path && _self.hasTarget() && _self.path->destination() != TargetMover().cell();
}

std::optional<Path> Skirmisher::GetPathTo(const Mover& other) const {
    return Router(_field, _self).GetDirectPath(other.cell());
}

bool Skirmisher::FindTarget() {
    for (const TargetType kind : _rules.quarry) {
        const int32_t nearest = NearestEnemy(kind);
        if (nearest < 0)
            continue;
        std::optional<Path> path = GetPathTo(_field.movers(kind)[nearest]);
        // Without a path the mover gets -1 as its target, yet the answer is still true and later
        // lists are not tried.
        const int32_t target = path ? nearest : -1;
        _self.AssignTarget(kind, target, std::move(path));
        return true;
    }
    return false;
}

} // namespace Velmor::Tarrowind::Sim
