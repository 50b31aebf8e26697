#pragma once

#include "battle/search/Cell.h"

#include <vector>

namespace AStarPathfinding {

/// A min-heap of cells on `Cell::F`. It is written by hand because its ties shape every path: a cell never passes an
/// equal one, and of two equal children the right one rises.
class FastPriorityQueue {
public:
    explicit FastPriorityQueue(int32_t maxNodes) : _nodes(maxNodes + 1) {}

    int32_t Count() const { return _count; }
    bool Contains(const Cell& node) const { return _nodes[node.QueueIndex] == &node; }

    void Clear();
    void Enqueue(Cell& node, double priority);
    Cell& Dequeue();
    void UpdatePriority(Cell& node, double priority);
    void Remove(Cell& node);

private:
    static bool HasHigherPriority(const Cell& higher, const Cell& lower) { return higher.F < lower.F; }
    static bool HasHigherOrEqualPriority(const Cell& higher, const Cell& lower) { return higher.F <= lower.F; }

    void Place(Cell& node, int32_t slot);
    void CascadeUp(Cell& node);
    void CascadeDown(Cell& node);
    void OnNodeUpdated(Cell& node);

    std::vector<Cell*> _nodes; ///< The root is in slot 1.
    int32_t _count = 0;
};

} // namespace AStarPathfinding
