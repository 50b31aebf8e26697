#pragma once

#include "battle/field/Field.h"

namespace Velmor::Tarrowind::Sim {

/// One frame of a spell that is not done. Only zap and heal act when they pulse; the others work by being there.
/// Answers whether it has finished.
bool HandleSpell(Field& field, Spell& spell, double deltaTime);

} // namespace Velmor::Tarrowind::Sim
