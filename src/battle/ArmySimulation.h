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

    virtual void HandleUnit(int32_t index, double deltaTime) = 0;
    /// Answers whether the spell has finished.
    bool HandleSpell(int32_t index, double deltaTime);
    double GetBuildingInSpellRangePercentage(int32_t spellIndex, int32_t buildingIndex) const;
    /// False inside a splinterblast, which only the campaign's buildings heed.
    bool IsSeen(int32_t index, int32_t buildingIndex, TargetType kind);
    void FindHealerTargets(int32_t index, TargetType kind = TargetType::unit);

protected:
    using Simulation::Simulation;

    static TargetType TroopKind(bool isUnit) { return isUnit ? TargetType::unit : TargetType::hero; }

    void EnterSpells();
    void StepUnits();
    void StepSpells();

private:
    std::vector<Spell> _spellsToAdd;
};

} // namespace Velmor::Tarrowind
