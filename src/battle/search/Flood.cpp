/*
 * Runs a search outward from one cell and can stop and go on between questions. Reach pops entries
 * until the goal has a mark, while Expand marks each open neighbour with the direction it was
 * entered by and pushes it. The marks therefore serve as visited set and way back, and the heap
 * keeps the frontier for the next call.
 */
#include "battle/search/Flood.h"

#include <utility>

namespace AStarPathfinding {

using PathingConstants::Directions;
using PathingConstants::StraightDirections;

Flood::Flood(std::vector<uint8_t> cells, int columnHeight, int start) : _cells(std::move(cells)), _heap(1) {
    for (size_t i = 0; i < Directions.size(); ++i)
        _offsets[i] = Directions[i].X * columnHeight + Directions[i].Y;
    // A blocked start is left, but stays an obstacle to its neighbours.
    _cells[start] = _cells[start] == blocked ? blockedAndMet : origin;
    Push({0, static_cast<uint16_t>(start)});
}

bool Flood::Reach(int goal) {
    while (_cells[goal] == open && _heap.size() > 1)
        Expand(Pop());
    // Directions and origin are the lowest marks, so one comparison tells a reached cell; a
    // blocked goal skips the loop and fails.
    return _cells[goal] <= origin;
}

bool Flood::Unblock(int cell) {
    return std::exchange(_cells[cell], open) == blocked;
}

void Flood::Expand(Entry current) {
    // A key of 3 is depth 1, so straight steps get 4 and diagonal ones 5.
    const int straightKey = (current.key / 2 + 1) * 2;
    bool besideObstacle = false;
    const auto enter = [&](int direction, int key) {
        const int cell = current.cell + _offsets[direction];
        if (_cells[cell] == open) {
            _cells[cell] = static_cast<uint8_t>(direction);
            Push({static_cast<uint16_t>(key), static_cast<uint16_t>(cell)});
        } else if (_cells[cell] >= blocked) {
            _cells[cell] = blockedAndMet;
            besideObstacle = true;
        }
    };

    for (int direction = 0; direction < StraightDirections; ++direction)
        enter(direction, straightKey);
    // One blocked straight neighbour rules out all four diagonals; an outside cell does not.
    if (besideObstacle)
        return;
    for (int direction = StraightDirections; direction < std::ssize(Directions); ++direction)
        enter(direction, straightKey + 1);
}

void Flood::Push(Entry entry) {
    size_t slot = _heap.size();
    _heap.push_back(entry);
    for (; slot > 1 && entry.key < _heap[slot / 2].key; slot /= 2)
        _heap[slot] = _heap[slot / 2];
    _heap[slot] = entry;
}

Flood::Entry Flood::Pop() {
    const Entry first = _heap[1];
    const Entry last = _heap.back();
    // Entries left after the pop, without the unused slot 0. The last entry is still stored, so
    // reading child + 1 stays within the vector.
    const size_t count = _heap.size() - 2;

    size_t slot = 1;
    for (size_t child = 2; child <= count; child = 2 * slot) {
        child += (child < count) & (_heap[child + 1].key <= _heap[child].key);
        if (_heap[child].key >= last.key)
            break;
        _heap[slot] = _heap[child];
        slot = child;
    }
    _heap[slot] = last;
    _heap.pop_back();
    return first;
}

} // namespace AStarPathfinding
