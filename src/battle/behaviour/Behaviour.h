#pragma once

#include "battle/field/Field.h"

namespace Velmor::Tarrowind::Sim {

/// One mover's turn in a frame: the moves that all behaviours are made of, and the time that it has left for them.
class Behaviour {
protected:
    Behaviour(Field& field, Mover& self) : _field(field), _self(self) {}

    bool hasTimeLeft() const { return _timeLeft > 0; }
    /// The target, for a mover whose target is no building.
    Mover& TargetMover() const { return _field.movers(_self.targetType)[_self.target]; }

    /// The index of the nearest eligible mover of a list, the earliest among equals, or -1.
    int32_t Nearest(TargetType kind, auto isEligible) const {
        int32_t nearest = -1;
        float least = std::numeric_limits<float>::infinity();
        const std::span<const Mover> movers = _field.movers(kind);
        for (int32_t index = 0; index < std::ssize(movers); ++index) {
            const float distance = Distance(_self.position, movers[index].position);
            if (distance < least && isEligible(movers[index])) {
                nearest = index;
                least = distance;
            }
        }
        return nearest;
    }

    void Advance() { _timeLeft = _self.Advance(_timeLeft, _field.GetMoveSpeed(_self)); }
    /// Gives up both the path and the target.
    void Abandon();
    /// Drops a target that has fallen; attacks one that has not, unless still on the way there. Reach is not checked
    /// again: whoever has stopped keeps hitting a target that walks off.
    void Fight();

    /// Runs the attack timer, and answers whether an attack is due.
    bool WindUp();
    bool isRanged() const { return _self.stats.attackRange > 0 && _self.stats.rangedSpeed > 0; }

    Field& _field;
    Mover& _self;
    double _timeLeft = 0;

private:
    float DamageToTarget() const;
};

} // namespace Velmor::Tarrowind::Sim
