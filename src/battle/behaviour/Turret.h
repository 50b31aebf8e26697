#pragma once

#include "battle/field/Field.h"

namespace Velmor::Tarrowind::Sim {

/// One defence building's turn: what it can see, and how it shoots. Whom it prefers is up to each simulation.
class Turret {
public:
    /// What a splinterblast does for those inside it.
    enum class Smoke { ignored, hides };

    Turret(Field& field, Building& self, Smoke smoke = Smoke::ignored)
        : _field(field), _self(self), _record(*self.building), _smoke(smoke) {}

    static bool IsArmed(const Building& building) {
        return building.alive() && building.building->targetType != Data::BuildingTargetType::none;
    }

    bool hasTarget() const { return _self.target >= 0; }
    /// Whoever has the target's index in the given list, if anyone does.
    const Mover* TargetAmong(TargetType kind) const { return _field.Find(kind, _self.target); }

    bool IsInRange(const Mover* mover) const;
    /// In range, and not tunnelling.
    bool IsExposed(const Mover* mover) const { return IsInRange(mover) && !mover->hidden(); }
    bool IsSeen(const Mover& mover) const;
    /// Exposed, seen, and on the level that `aim` covers.
    bool CanPick(const Mover& mover, Data::BuildingTargetType aim) const;
    /// Under a rotwood spell.
    bool IsSilenced() const;

    /// Takes the first mover of a list that it can pick, however far.
    bool FindTarget(TargetType kind);
    void DropTarget() { _self.target = -1; }
    /// Makes the next shot due at once.
    void Load() { _self.attackTimer = static_cast<double>(_record.speed); }
    /// Runs the timer, and fires every shot that is due at `TargetAmong(kind)`, who must exist.
    void Shoot(TargetType kind, double deltaTime);

private:
    Field& _field;
    Building& _self;
    const Data::Building& _record;
    Smoke _smoke;
};

} // namespace Velmor::Tarrowind::Sim
