/*
 * Adds deployed units and spells to a simulation. AddUnit and AddSpell only queue; a deriving
 * class's step brings the queues into the field and then calls StepUnits and StepSpells, which
 * advance everything by one fixed frame time. Callers address units, spells and buildings by their
 * index in the field.
 */
#include "battle/ArmySimulation.h"

#include "battle/behaviour/Healer.h"
#include "battle/behaviour/Spells.h"
#include "battle/behaviour/Turret.h"

#include <utility>

namespace Velmor::Tarrowind {

void ArmySimulation::AddUnit(std::shared_ptr<const Data::Unit> unit, int32_t x, int32_t y,
                             Sim::MoverCallbacks callbacks) {
    if (unit)
        Queue(Mover(std::move(unit)), x, y, std::move(callbacks));
}

void ArmySimulation::AddSpell(std::shared_ptr<const Data::Spell> spell, int32_t x, int32_t y,
                              Sim::SpellCallbacks callbacks) {
    // A spell is dropped without notice if its position is refused, or if it or its server row is
    // missing.
    const std::optional<BattleVector2> position = DeploymentPosition(x, y);
    // The pointer is copied, not moved: the initialisers run in order, and the next one still
    // reads through it.
    if (position && spell && spell->server)
        _spellsToAdd.push_back(
            {.spell = spell, .server = *spell->server, .position = *position, .callbacks = std::move(callbacks)});
}

// Adds up housing without asking whether a unit is still alive; queued units do not count yet.
int32_t ArmySimulation::unitsDeployed() const {
    int32_t housing = 0;
    for (const Mover& unit : units())
        Sim::Accumulate(housing, unit.unit->housing);
    return housing;
}

bool ArmySimulation::HandleSpell(int32_t index, double deltaTime) {
    Spell& spell = _field.spells.at(index);
    // A finished spell answers true without being worked again, so StepSpells can go over the
    // whole list.
    return spell.done || Sim::HandleSpell(_field, spell, deltaTime);
}

double ArmySimulation::GetBuildingInSpellRangePercentage(int32_t spellIndex, int32_t buildingIndex) const {
    return _field.spells.at(spellIndex).GetBuildingInSpellRangePercentage(_field.buildings.at(buildingIndex));
}

bool ArmySimulation::IsSeen(int32_t index, int32_t buildingIndex, TargetType kind) {
    return Sim::Turret(_field, _field.buildings.at(buildingIndex), Sim::Turret::Smoke::hides).IsSeen(At(kind, index));
}

void ArmySimulation::FindHealerTargets(int32_t index, TargetType kind) {
    Sim::Healer(_field, At(kind, index)).FindHealerTargets();
}

void ArmySimulation::EnterSpells() {
    // Emptying the queue first means that a spell added from a spawned callback waits for the next
    // call instead of disturbing this loop.
    std::vector<Spell> queued = std::exchange(_spellsToAdd, {});
    // The last spell queued enters first: A, B, C take their indexes as C, B, A.
    for (auto next = queued.rbegin(); next != queued.rend(); ++next) {
        const Spell& spell = _field.spells.emplace_back(std::move(*next));
        Sim::Raise(spell.callbacks.spawned, spell.spell->databaseID, spell.spell->id, spell.positionOnGrid(),
                   spell.server.radius);
    }
}

void ArmySimulation::StepUnits() {
    ForEachAlive(_field.units, [this](int32_t index) { HandleUnit(index, Sim::frameTime); });
}

void ArmySimulation::StepSpells() {
    for (int32_t index = 0; index < std::ssize(_field.spells); ++index)
        HandleSpell(index, Sim::frameTime);
}

} // namespace Velmor::Tarrowind
