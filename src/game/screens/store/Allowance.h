#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// How many buildings of a kind the player had at the last sync, and how many the command center allows.
struct Allowance {
    int have = 0;
    /// None where it does not allow the kind at all.
    std::optional<int> limit;

    static Allowance Of(Data::BuildingID id);

    bool hasRoom() const { return limit && have < *limit; }
};

} // namespace Velmor::Tarrowind
