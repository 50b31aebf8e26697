/*
 * Spares `scout` actors from what parts do, except during `inPVEDefense`.
 */
#include "game/world/building/BuildingPart.h"

#include "game/common/Player.h"

namespace Velmor::Tarrowind {

bool BuildingPart::foreign() const {
    return building().scout && !Player::inPVEDefense();
}

} // namespace Velmor::Tarrowind
