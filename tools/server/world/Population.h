#pragma once

#include "data/DateTime.h"

namespace Velmor::Tarrowind::Server {

struct World;

/// Fills an empty world with computer players, their clans and their chat; always the same ones.
void Populate(World& world, Data::DateTime now);

} // namespace Velmor::Tarrowind::Server
