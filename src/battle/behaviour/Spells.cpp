/*
 * Advances a spell by one frame: time gathers in its timer, a full period sets off a pulse, and
 * enough pulses finish it. Zap goes through Field::Apply, so destruction and loot follow from it,
 * while heal works on the units directly.
 */
#include "battle/behaviour/Spells.h"

namespace Velmor::Tarrowind::Sim {

namespace {

void Zap(Field& field, const Spell& spell) {
    for (int32_t index = 0; index < std::ssize(field.buildings); ++index) {
        const Building& building = field.buildings[index];
        if (!building.alive() || !IsBuildingCanBeAttacked(building.building->id))
            continue;
        const double cover = spell.GetBuildingInSpellRangePercentage(building);
        // Rounded up, so a sliver of cover still hurts: 0.25 of 30 is 7.5 and deals 8.
        const auto damage = static_cast<float>(std::ceil(cover * static_cast<double>(spell.server.pulsesValue)));
        if (damage > 0)
            field.Apply({.type = TargetType::building, .target = index, .damage = damage});
    }
}

void HealUnits(Field& field, const Spell& spell) {
    for (Mover& unit : field.units)
        if (spell.Covers(unit.position))
            unit.Heal(spell.server.pulsesValue);
}

} // namespace

bool HandleSpell(Field& field, Spell& spell, double deltaTime) {
    const auto period = static_cast<double>(spell.server.pulsesDuration);
    spell.palsesTimer += deltaTime;
    if (spell.palsesTimer >= period) {
        // The remainder carries over, so pulses do not drift. There is at most one pulse per call,
        // however long deltaTime is.
        spell.palsesTimer -= period;
        ++spell.palsesDone;
        if (spell.spell->id == Data::SpellID::zap)
            Zap(field, spell);
        else if (spell.spell->id == Data::SpellID::heal)
            HealUnits(field, spell);
        Raise(spell.callbacks.pulse, spell.spell->databaseID);
    }
    // Tested after the pulse, so the last pulse and the end fall in the same frame.
    if (spell.palsesDone >= spell.server.pulsesCount) {
        spell.done = true;
        Raise(spell.callbacks.done, spell.spell->databaseID);
    }
    return spell.done;
}

} // namespace Velmor::Tarrowind::Sim
