/*
 * Keeps cells in a binary heap with the foremost at slot 1; the children of slot n are 2n and 2n +
 * 1. Each queued cell carries its slot in `QueueIndex`, so it can be removed or moved without a
 * search. `Place` sets both sides of that link, and slots should be filled only through it.
 */
#include "battle/search/FastPriorityQueue.h"

#include <algorithm>
#include <utility>

namespace AStarPathfinding {

void FastPriorityQueue::Clear() {
    std::fill_n(_nodes.begin() + 1, _count, nullptr);
    _count = 0;
}

void FastPriorityQueue::Enqueue(Cell& node, double priority) {
    node.F = priority;
    Place(node, ++_count);
    CascadeUp(node);
}

// The queue must not be empty, as slot 1 is read unchecked.
Cell& FastPriorityQueue::Dequeue() {
    Cell& first = *_nodes[1];
    Remove(first);
    return first;
}

void FastPriorityQueue::UpdatePriority(Cell& node, double priority) {
    node.F = priority;
    OnNodeUpdated(node);
}

void FastPriorityQueue::Remove(Cell& node) {
    // The last cell fills the gap, then moves up or down to where it belongs; if it is the one
    // removed, no gap is left.
    Cell& last = *std::exchange(_nodes[_count--], nullptr);
    if (&last == &node)
        return;
    Place(last, node.QueueIndex);
    OnNodeUpdated(last);
}

void FastPriorityQueue::Place(Cell& node, int32_t slot) {
    _nodes[slot] = &node;
    node.QueueIndex = slot;
}

void FastPriorityQueue::CascadeUp(Cell& node) {
    int32_t slot = node.QueueIndex;
    // Parents slide down and the cell is written once at the end: from slot 5 it is compared with
    // slot 2, then slot 1.
    for (; slot > 1 && HasHigherPriority(node, *_nodes[slot / 2]); slot /= 2)
        Place(*_nodes[slot / 2], slot);
    Place(node, slot);
}

void FastPriorityQueue::CascadeDown(Cell& node) {
    int32_t slot = node.QueueIndex;
    for (int32_t child = 2 * slot; child <= _count; child = 2 * slot) {
        // Of two equal children the right one is taken. This settles the order of ties, and
        // through it which of several equal paths a search finds.
        if (child < _count && HasHigherOrEqualPriority(*_nodes[child + 1], *_nodes[child]))
            ++child;
        if (HasHigherOrEqualPriority(node, *_nodes[child]))
            break;
        Place(*_nodes[child], slot);
        slot = child;
    }
    Place(node, slot);
}

void FastPriorityQueue::OnNodeUpdated(Cell& node) {
    if (node.QueueIndex > 1 && HasHigherPriority(node, *_nodes[node.QueueIndex / 2]))
        CascadeUp(node);
    else
        CascadeDown(node);
}

} // namespace AStarPathfinding
