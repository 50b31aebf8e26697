#include "battle/ArmySimulation.h"

#include "battle/behaviour/Spells.h"

#include <utility>

namespace Velmor::Tarrowind {

void ArmySimulation::AddUnit(std::shared_ptr<const Data::Unit> unit, int32_t x, int32_t y,
                             Sim::MoverCallbacks callbacks) {
    if (unit)
        Queue(Mover(std::move(unit)), x, y, std::move(callbacks));
}

void ArmySimulation::AddSpell(std::shared_ptr<const Data::Spell> spell, int32_t x, int32_t y,
                              Sim::SpellCallbacks callbacks) {
    const std::optional<BattleVector2> position = DeploymentPosition(x, y);
    if (position && spell && spell->server)
        _spellsToAdd.push_back(
            {.spell = spell, .server = *spell->server, .position = *position, .callbacks = std::move(callbacks)});
}

int32_t ArmySimulation::unitsDeployed() const {
    int32_t housing = 0;
    for (const Mover& unit : units())
        Sim::Accumulate(housing, unit.unit->housing);
    return housing;
}

void ArmySimulation::EnterSpells() {
    std::vector<Spell> queued = std::exchange(_spellsToAdd, {});
    for (auto next = queued.rbegin(); next != queued.rend(); ++next) {
        const Spell& spell = _field.spells.emplace_back(std::move(*next));
        Sim::Raise(spell.callbacks.spawned, spell.spell->databaseID, spell.spell->id, spell.positionOnGrid(),
                   spell.server.radius);
    }
}

void ArmySimulation::StepSpells() {
    for (Spell& spell : _field.spells)
        if (!spell.done)
            Sim::HandleSpell(_field, spell);
}

} // namespace Velmor::Tarrowind
