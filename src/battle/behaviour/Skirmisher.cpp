#include "battle/behaviour/Skirmisher.h"

#include "battle/behaviour/Router.h"

namespace Velmor::Tarrowind::Sim {

namespace {

bool CanBeFought(const Mover& mover) {
    return mover.alive() && !mover.hidden() && !mover.airborne();
}

} // namespace

void Skirmisher::Step() {
    if (_self.path)
        Approach();
    if (_rules.keepsToItsReach && !_self.path && _self.hasTarget() && !_self.Reaches(TargetMover()))
        _self.target = -1;
    Fight();
    if (!_self.hasTarget())
        ChooseTarget();
}

void Skirmisher::Approach() {
    if (!_field.IsTargetAlive(_self)) {
        Abandon();
    } else if (_self.Reaches(TargetMover())) {
        _self.Stop();
    } else if (const int32_t met = FirstInReach(); met >= 0) {
        _self.Stop();
        _self.target = met;
    } else if (_rules.tracksQuarry && _self.path->destination() != TargetMover().cell()) {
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
        _self.Stop();
    } else if (_self.Arrive() && !_self.Reaches(TargetMover())) {
        _self.DropTarget();
    }
}

int32_t Skirmisher::FirstInReach() const {
    const std::span<const Mover> quarry = _field.movers(_self.targetType);
    for (int32_t index = 0; index < std::ssize(quarry); ++index)
        if (CanBeFought(quarry[index]) && _self.Reaches(quarry[index]))
            return index;
    return -1;
}

void Skirmisher::ChooseTarget() {
    if (!_self.isTargetBuilding)
        _self.moving = false;
    for (const TargetType kind : _rules.quarry) {
        const int32_t nearest = Nearest(kind, CanBeFought);
        if (nearest < 0)
            continue;
        std::optional<Path> path = Router(_field, _self).GetDirectPath(_field.movers(kind)[nearest].cell());
        const int32_t target = path ? nearest : -1;
        _self.AssignTarget(kind, target, std::move(path));
        return;
    }
}

} // namespace Velmor::Tarrowind::Sim
