#pragma once

#include "battle/field/Field.h"

namespace Velmor::Tarrowind::Sim {

/// Seeds the draws of a wandering hero, the only chance in a battle. It is asked afresh for every stroll.
using SeedSource = std::function<uint64_t()>;

uint64_t ClockSeed();

/// Picks the cells that a hero with nobody to fight strolls to.
class Wander {
public:
    enum class Range {
        /// Within the portal's radius, or, failing that, wherever the last draw fell.
        loose,
        /// Within a third of that radius, or else at the portal itself. Without a portal the hero stays put.
        close,
    };

    Wander(Range range, SeedSource seed) : _range(range), _seed(seed ? std::move(seed) : ClockSeed) {}

    std::optional<BattleVector2Int> GetRandomPositionOnGrid(const Field& field) const;
    bool IsInRange(BattleVector2Int cell, const Building& portal) const;

private:
    Range _range;
    SeedSource _seed;
};

} // namespace Velmor::Tarrowind::Sim
