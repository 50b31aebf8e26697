#pragma once

#include "battle/Simulation.h"

namespace Velmor::Tarrowind {

/// A simulation in which the player deploys units and spells as well as heroes.
class ArmySimulation : public Simulation {
public:
    bool CanAddUnit(int32_t x, int32_t y) const { return IsClear(x, y); }
    bool CanAddSpell(int32_t /*x*/, int32_t /*y*/) const { return true; }

    void AddUnit(std::shared_ptr<const Data::Unit> unit, int32_t x, int32_t y, Sim::MoverCallbacks callbacks = {});
    /// The spell needs its `server` row.
    void AddSpell(std::shared_ptr<const Data::Spell> spell, int32_t x, int32_t y, Sim::SpellCallbacks callbacks = {});

    /// The housing space of the units that have entered.
    int32_t unitsDeployed() const;
    bool IsAliveUnitsOnGrid() const { return IsAnyAlive(units()); }

protected:
    using Simulation::Simulation;

    void EnterSpells();
    void StepSpells();

private:
    std::vector<Spell> _spellsToAdd;
};

} // namespace Velmor::Tarrowind
