#pragma once

#include "data/SocialRecords.h"

namespace Velmor::Tarrowind {

/// Any number above these counts as the battle.
enum class WarStage : int32_t { ended, preparation, battle };

/// Of a war that has both its clans.
inline WarStage StageOf(const Data::ClanWarData& war) {
    return WarStage{war.clan1->war.stage};
}

} // namespace Velmor::Tarrowind
