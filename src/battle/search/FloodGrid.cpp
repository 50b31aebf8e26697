/*
 * Answers path questions on a grid by combining two caches: region labels, which tell cheaply
 * whether two cells are joined, and one paused Flood per start cell. Find asks Connects first and
 * only then creates or resumes a flood, whose parents it follows back from the goal. Block and
 * Unblock must keep both caches in step with the cells, so every change to the cells goes through
 * them.
 */
#include "battle/search/FloodGrid.h"

#include <algorithm>
#include <stdexcept>

namespace AStarPathfinding {

namespace {

/// A flood keeps cells and doubled depths in 16 bits.
constexpr int largestSize = 179;

} // namespace

FloodGrid::FloodGrid(int size) : _size(size) {
    // At 179 the ringed grid has 181 * 181 = 32761 cells, and twice that, 65522, still fits in 16
    // bits.
    if (size < 0 || size > largestSize)
        throw std::invalid_argument("Unsupported grid size " + std::to_string(size));
    _cells.assign(stride() * stride(), Flood::outside);
    for (int x = 0; x < size; ++x)
        std::fill_n(_cells.begin() + Index({x, 0}), size, Flood::open);
}

void FloodGrid::Block(Vector2Int cell) {
    _cells[Index(cell)] = Flood::blocked;
    // Any stored way may lead through this cell, so no flood is kept.
    _floods.clear();
    _regions.clear();
}

void FloodGrid::Unblock(Vector2Int cell) {
    if (!IsBlocked(cell))
        return;
    const int index = Index(cell);
    _cells[index] = Flood::open;
    // A flood that has not met the obstacle only needs the cell opened in its own copy of the
    // grid; the others are dropped and start afresh when asked again.
    for (auto flood = _floods.begin(); flood != _floods.end();)
        flood = flood->second.Unblock(index) ? std::next(flood) : _floods.erase(flood);
    _regions.clear();
}

bool FloodGrid::Connects(Vector2Int start, Vector2Int goal) {
    if (!Contains(start) || !Contains(goal))
        return false;
    if (start == goal)
        return true;
    if (IsBlocked(goal))
        return false;
    if (_regions.empty())
        LabelRegions();
    // Asking the neighbours also serves a start that is blocked itself.
    return std::ranges::any_of(StraightNeighbours(Index(start)),
                               [&](int neighbour) { return _regions[neighbour] == _regions[Index(goal)]; });
}

std::vector<Vector2Int> FloodGrid::Find(Vector2Int start, Vector2Int goal) {
    if (!Connects(start, goal))
        return {};
    if (start == goal)
        return {start};

    const int origin = Index(start);
    // The grid is copied into a new flood only when this start has none yet.
    Flood& flood = _floods.try_emplace(origin, _cells, stride(), origin).first->second;
    if (!flood.Reach(Index(goal)))
        return {};

    std::vector<Vector2Int> path;
    path.reserve(_size);
    // Parents lead from the goal to the start, hence the reversal below. The loop stops at the
    // start by its index, as the start has no direction to follow.
    for (int cell = Index(goal); cell != origin; cell = flood.Parent(cell))
        path.push_back(Location(cell));
    path.push_back(start);
    std::ranges::reverse(path);
    return path;
}

std::array<int, 4> FloodGrid::StraightNeighbours(int index) const {
    return {index - stride(), index + stride(), index - 1, index + 1};
}

// A diagonal step needs every straight neighbour open, so it joins no cells that straight steps do not.
void FloodGrid::LabelRegions() {
    _regions.assign(_cells.size(), 0);
    uint16_t region = 0;
    std::vector<int> pending;
    const auto isUnlabelled = [&](int cell) { return _cells[cell] == Flood::open && _regions[cell] == 0; };

    for (int seed = 0; seed < std::ssize(_cells); ++seed) {
        if (!isUnlabelled(seed))
            continue;
        // Cells are labelled when they are pushed, so none is pending twice. The outside ring is
        // never open, which keeps the neighbours of a labelled cell within the vector.
        _regions[seed] = ++region;
        pending.push_back(seed);
        while (!pending.empty()) {
            const int cell = pending.back();
            pending.pop_back();
            for (const int neighbour : StraightNeighbours(cell)) {
                if (isUnlabelled(neighbour)) {
                    _regions[neighbour] = region;
                    pending.push_back(neighbour);
                }
            }
        }
    }
}

} // namespace AStarPathfinding
