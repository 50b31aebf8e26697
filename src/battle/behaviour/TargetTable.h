#pragma once

#include "battle/field/Field.h"

namespace Velmor::Tarrowind::Sim {

struct Candidate {
    int32_t building = -1;
    float distance = 0;
};

/// The order settles ties.
using Targets = std::vector<Candidate>;

/// The standing buildings that a mover can choose from, with their distances. Walls are never listed.
struct TargetTable {
    TargetTable(const Field& field, const Mover& mover);

    Targets resourceTargets;
    Targets defenceTargets;
    Targets otherTargets;

    Targets GetAllTargets() const;
    /// The favourites of a priority while any stand, and then all. None for `none`.
    Targets For(Data::TargetPriority priority) const;
};

} // namespace Velmor::Tarrowind::Sim
