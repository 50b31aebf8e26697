#pragma once

#include "battle/field/Callbacks.h"

namespace Velmor::Tarrowind::Sim {

/// How far a battle has come.
struct Score {
    /// Shares such as ten times 0.1 fall just short of their sum.
    static constexpr double tolerance = 0.0001;

    double percentage = 0; ///< From 0 to 1.
    bool townhallDestroyed = false;
    bool fiftyPercentDestroyed = false;
    bool completelyDestroyed = false;

    int32_t stars() const { return townhallDestroyed + fiftyPercentDestroyed + completelyDestroyed; }
    bool complete() const { return std::abs(percentage - 1) <= tolerance; }

    void Add(double share);
    /// Wins whatever stars the fall of a building has earned.
    void AwardStars(Data::BuildingID destroyed, const BlankCallback& starGained);
};

} // namespace Velmor::Tarrowind::Sim
