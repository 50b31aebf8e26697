/*
 * Runs the turn of a mover that heals its own kind. Step keeps or replaces the patient, then
 * either moves towards it in a straight line, without a path, or runs the attack timer and heals.
 * Moving ends the turn, so the timer does not advance in that frame.
 */
#include "battle/behaviour/Healer.h"

namespace Velmor::Tarrowind::Sim {

void Healer::Step(double deltaTime) {
    _timeLeft = deltaTime;
    _self.moving = false;
    // Comes before the search, so that a healer whose patient is well again can take another in
    // the same frame.
    if (_self.hasTarget() && !TargetMover().wounded())
        _self.DropTarget();
    if (!_self.hasTarget())
        FindHealerTargets();
    if (!_self.hasTarget())
        return;

    Mover& patient = TargetMover();
    const float distance = Distance(_self.position, patient.position);
    // At distance 0 there is no way to go, and the division below would have a zero divisor.
    if (distance > 0 && _self.stats.attackRange < distance + Data::gridCellSize) {
        const double step =
            static_cast<double>(_field.GetMoveSpeed(_self)) * _timeLeft * static_cast<double>(Data::gridCellSize);
        // The share of the way covered in this frame: a step of 0.5 towards a patient 2 away gives
        // 0.25.
        const auto fraction = static_cast<float>(step / static_cast<double>(distance));
        _self.position = BattleVector2::LerpUnclamped(_self.position, patient.position, fraction);
        _self.moving = true;
        return;
    }
    if (!WindUp())
        return;

    const float amount = _field.GetDamage(_self);
    if (isRanged())
        _field.Fire({.type = _self.kind, .target = _self.target, .damage = amount, .heal = true}, _self.position,
                    _self.stats.rangedSpeed);
    else
        HealAround(patient, amount);
    Raise(_self.callbacks.attack, _self.id, 0, _self.kind);
}

// Passes over itself and whoever is airborne. If nobody qualifies, Nearest gives -1 and the healer
// stays without a target.
void Healer::FindHealerTargets() {
    const auto needsCare = [&](const Mover& other) { return &other != &_self && other.wounded() && !other.airborne(); };
    if (const int32_t nearest = Nearest(_self.kind, needsCare); nearest >= 0)
        _self.AssignHealerTarget(nearest);
}

// It is each bystander's own splash range that decides its share, not the healer's.
void Healer::HealAround(Mover& patient, float amount) {
    // The patient gets the full amount here and is left out below, so it is not healed twice. A
    // bystander with a splash range of 0 gets nothing, as no distance is below 0.
    patient.Heal(amount);
    for (Mover& other : _field.movers(_self.kind)) {
        const float distance = Distance(other.position, patient.position);
        if (&other != &_self && &other != &patient && distance < other.stats.splashRange * Data::gridCellSize)
            other.Heal(SplashShare(amount, distance, other.stats.splashRange));
    }
}

} // namespace Velmor::Tarrowind::Sim
