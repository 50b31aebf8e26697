#pragma once

#include "battle/field/Field.h"

namespace Velmor::Tarrowind::Sim {

/// One frame of a spell that is not done. Only zap and heal act when they pulse; the others work by being there.
void HandleSpell(Field& field, Spell& spell);

} // namespace Velmor::Tarrowind::Sim
