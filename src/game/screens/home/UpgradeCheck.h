#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// What stands in the way of a building's next level.
struct UpgradeCheck {
    struct Missing {
        Data::BuildingID id;
        int count;
    };

    static UpgradeCheck Of(const Data::Building& record, const Data::ServerBuilding& next);

    /// As the player reads it.
    std::string reason;
    /// What must be built before the command center can grow.
    std::vector<Missing> missing;

    bool passed() const { return reason.empty() && missing.empty(); }
};

} // namespace Velmor::Tarrowind
