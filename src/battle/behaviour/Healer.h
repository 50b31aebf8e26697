#pragma once

#include "battle/behaviour/Behaviour.h"

namespace Velmor::Tarrowind::Sim {

/// Never fights: heads straight for the nearest wounded one of its own kind, and heals it.
class Healer : Behaviour {
public:
    Healer(Field& field, Mover& self) : Behaviour(field, self) {}

    static bool IsHealer(const Data::Unit& unit) { return unit.id == Data::UnitID::wingshot; }

    void Step(double deltaTime);
    void FindHealerTargets();

private:
    void HealAround(Mover& patient, float amount);
};

} // namespace Velmor::Tarrowind::Sim
