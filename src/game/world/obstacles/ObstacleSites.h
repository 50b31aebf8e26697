#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

struct ObstacleKind;

/// The cells on which a new field may still sow an obstacle: every second row, outside the middle of the base.
class ObstacleSites {
public:
    /// Answers a number from 0 up to but without its argument.
    using Dice = std::function<int(int)>;

    struct Site {
        Vec2i cell;
        int level;
    };

    explicit ObstacleSites(Dice dice);

    /// A cell on which this kind very likely lies within the grid, and a look.
    Site Draw(const ObstacleKind& kind);
    /// Takes the cells of an obstacle off the list.
    void Claim(const ObstacleKind& kind, Vec2i cell);

private:
    Dice _dice;
    std::vector<Vec2i> _cells;
};

} // namespace Velmor::Tarrowind
