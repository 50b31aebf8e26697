#pragma once

#include "battle/search/PathingConstants.h"

#include <cstddef>
#include <vector>

namespace AStarPathfinding {

/// `AStarSearch` from one start cell, paused between questions. That search looks at its goal only to stop, so a single
/// run holds the very path that it would find to every cell; the run goes only as far as it has been asked.
///
/// Cells are indices into a grid that is laid out column by column and ringed with `outside` cells.
class Flood {
public:
    /// A cell holds one of these, or, once reached, the index of the direction it was entered by.
    enum Mark : uint8_t { origin = PathingConstants::Directions.size(), open, outside, blocked, blockedAndMet };

    Flood(std::vector<uint8_t> cells, int columnHeight, int start);

    /// Runs on until the way to `goal` is known; false when there is none.
    bool Reach(int goal);
    /// The cell before a reached one, on its way from the start.
    int Parent(int cell) const { return cell - _offsets[_cells[cell]]; }

    /// Opens a blocked cell. False when the run has already gone round it, and is therefore out of date.
    [[nodiscard]] bool Unblock(int cell);

private:
    /// The key is twice the depth, plus one after a diagonal step: the order of `Cell::F`, in an integer.
    struct Entry {
        uint16_t key;
        uint16_t cell;
    };

    void Expand(Entry current);
    void Push(Entry entry);
    Entry Pop();

    std::vector<uint8_t> _cells;
    std::vector<Entry> _heap; ///< With the ties of `FastPriorityQueue`; the root is in slot 1.
    std::array<int, PathingConstants::Directions.size()> _offsets;
};

} // namespace AStarPathfinding
