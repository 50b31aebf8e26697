/*
 * Supplies the attack that movers with different behaviours share. Fight checks the target, lets
 * WindUp decide whether a blow is due, then applies it at once or fires a projectile.
 */
#include "battle/behaviour/Behaviour.h"

namespace Velmor::Tarrowind::Sim {

namespace {

bool IsFavourite(Data::TargetPriority priority, Data::BuildingID building) {
    switch (priority) {
    case Data::TargetPriority::resources: return IsResourceBuilding(building);
    case Data::TargetPriority::defenses: return IsDefenceBuilding(building);
    case Data::TargetPriority::walls: return building == Data::BuildingID::wall;
    default: return false;
    }
}

} // namespace

void Behaviour::Abandon() {
    _self.Stop();
    _self.DropTarget();
}

void Behaviour::Fight() {
    if (!_self.hasTarget())
        return;
    if (!_field.IsTargetAlive(_self)) {
        _self.DropTarget();
        return;
    }
    // While a path remains WindUp is not called, so the attack timer stands still on the way.
    if (_self.path || !WindUp())
        return;

    const Hit hit{.type = _self.targetType, .target = _self.target, .damage = DamageToTarget()};
    if (isRanged())
        _field.Fire(hit, _self.position, _self.stats.rangedSpeed);
    else
        _field.Apply(hit);
    Raise(_self.callbacks.attack, _self.id, _field.IdOf(hit.type, hit.target), hit.type);
}

// Time beyond the period is carried over: with a period of 1, a timer at 0.75 and 0.5 left, the
// attack is due and 0.25 stays. One call yields at most one attack.
bool Behaviour::WindUp() {
    const auto period = static_cast<double>(_self.stats.attackSpeed);
    _self.moving = false;
    _self.attackTimer += _timeLeft;
    const bool due = _self.attackTimer >= period;
    if (due)
        _self.attackTimer -= period;
    return due;
}

float Behaviour::DamageToTarget() const {
    // The target's index fits the list of buildings only if the target is one, so that is tested
    // first.
    const bool favourite =
        _self.isTargerBuilding() && IsFavourite(_self.stats.priority, _field.buildings[_self.target].building->id);
    return (favourite ? _self.stats.priorityMultiplier : 1) * _field.GetDamage(_self);
}

} // namespace Velmor::Tarrowind::Sim
