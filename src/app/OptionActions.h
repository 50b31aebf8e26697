#pragma once

#include "game/screens/home/UI_BuildingOptions.h"

namespace Velmor::Tarrowind {

/// Does what a button of the option strip stands for. Nothing, if its building or obstacle is no longer selected.
void CarryOut(BuildingOption option);

} // namespace Velmor::Tarrowind
