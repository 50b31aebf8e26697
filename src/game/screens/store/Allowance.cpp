/*
 * Counts the player's synced buildings of one kind and looks up the limit in a single pass over
 * the records. Level 1 is assumed when no command center is among them.
 */
#include "game/screens/store/Allowance.h"

#include "data/Rules.h"
#include "game/common/Player.h"

namespace Velmor::Tarrowind {

Allowance Allowance::Of(Data::BuildingID id) {
    Allowance allowance;
    int commandCenterLevel = 1;
    for (const auto& record : Player::instanse()->data->buildings) {
        if (record->id == id)
            ++allowance.have;
        if (record->id == Data::BuildingID::commandcenter)
            commandCenterLevel = record->level;
    }
    if (const auto limits = Data::GetBuildingLimits(commandCenterLevel, id))
        allowance.limit = limits->count;
    return allowance;
}

} // namespace Velmor::Tarrowind
