/*
 * Runs an A* search over a grid of cells and returns the cells to step through. FindPath moves
 * both ends onto usable cells, expands the cheapest open node until it reaches the goal, then
 * follows the parent links back. Costs and parents are written into the grid's own nodes, so
 * searches on one instance must not overlap. Blocking and freeing cells changes the states in
 * those same nodes, and the next search sees them.
 */
#include "game/world/walkers/AStarPathfinder.h"

#include <algorithm>

namespace Velmor::Tarrowind {
namespace {

// The ratio 14 to 10 stands in for the square root of 2, which keeps all costs whole numbers.
constexpr int straightCost = 10;
constexpr int diagonalCost = 14;

enum class Visit : uint8_t { unseen, open, closed };

bool IsCheaper(const AStarPathfinder::Node* a, const AStarPathfinder::Node* b) {
    return a->FCost() != b->FCost() ? a->FCost() < b->FCost() : a->HCost < b->HCost;
}

} // namespace

AStarPathfinder::GridSystem::GridSystem(int width, int height, const CellStates& stateOf)
    : Width(width), Height(height) {
    // The nodes are never added to after construction, so the pointers handed out by the grid stay
    // valid as long as it does.
    _nodes.reserve(static_cast<size_t>(width * height));
    // The order, x outside and y inside, must match IndexOf. With a Height of 10, cell (2, 3) is
    // the 24th pushed and has index 23.
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            _nodes.push_back({.Position = {x, y}, .nodeState = stateOf(x, y)});
}

size_t AStarPathfinder::GridSystem::IndexOf(Vec2i cell) const {
    if (!Contains(cell))
        throw std::out_of_range("The cell lies outside the path-finder's grid");
    return static_cast<size_t>(cell.x * Height + cell.y);
}

std::vector<AStarPathfinder::Node*> AStarPathfinder::GridSystem::GetNeighbours(const Node& node, bool allowJump) {
    std::vector<Node*> neighbours;
    neighbours.reserve(8);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const Vec2i cell = node.Position + Vec2i(dx, dy);
            if (cell == node.Position || !Contains(cell))
                continue;
            Node& neighbour = GetNode(cell.x, cell.y);
            // This filters walls only. Callers must test for blocked nodes themselves.
            if (allowJump || neighbour.nodeState != NodeState::isJumpable)
                neighbours.push_back(&neighbour);
        }
    }
    return neighbours;
}

std::vector<Vec2i> AStarPathfinder::FindPath(Vec2i start, Vec2i end) {
    Node* const first = EndNode(start);
    const Node* const goal = EndNode(end);
    if (!first || !goal)
        return {};

    // The marks are new for each search. A node's old costs are never read while it is unseen, so
    // the grid needs no reset.
    std::vector<Visit> visits(static_cast<size_t>(grid.Width * grid.Height), Visit::unseen);
    // Kept in the order of insertion, which settles ties.
    std::vector<const Node*> open{first};
    first->GCost = 0;
    first->HCost = GetDistance(*first, *goal);

    while (!open.empty()) {
        const auto cheapest = std::ranges::min_element(open, IsCheaper);
        // This refers to the node in the grid, not to the entry in the list, so it outlives the
        // erase below.
        const Node& current = **cheapest;
        open.erase(cheapest);
        visits[grid.IndexOf(current.Position)] = Visit::closed;
        // If both ends are the same cell, this holds in the first round and the path comes out
        // empty.
        if (&current == goal)
            return RetracePath(*first, *goal);

        for (Node* neighbour : grid.GetNeighbours(current, true)) {
            Visit& visit = visits[grid.IndexOf(neighbour->Position)];
            // A closed node is final: the estimate never exceeds the real cost, and no step lowers
            // it by more than the step costs.
            if (neighbour->nodeState == NodeState::isNotWalkable || visit == Visit::closed)
                continue;
            const int cost = current.GCost + GetDistance(current, *neighbour);
            if (visit == Visit::open && cost >= neighbour->GCost)
                continue;
            neighbour->GCost = cost;
            neighbour->HCost = GetDistance(*neighbour, *goal);
            neighbour->Parent = &current;
            // A node that is already open has just been updated in place. Pushing it again would
            // put it in the list twice.
            if (std::exchange(visit, Visit::open) == Visit::unseen)
                open.push_back(neighbour);
        }
    }
    return {};
}

AStarPathfinder::Node* AStarPathfinder::EndNode(Vec2i cell) {
    Node& node = grid.GetNode(std::clamp(cell.x, 0, grid.Width - 1), std::clamp(cell.y, 0, grid.Height - 1));
    // A wall is kept as an end, since only blocked cells are replaced.
    return node.nodeState == NodeState::isNotWalkable ? FindNearestWalkableNode(node) : &node;
}

AStarPathfinder::Node* AStarPathfinder::FindNearestWalkableNode(const Node& targetNode) {
    Node* nearest = nullptr;
    // With equal distances the first one found stays. A straight neighbour at 10 replaces a
    // diagonal one at 14.
    for (Node* neighbour : grid.GetNeighbours(targetNode, false))
        if (neighbour->nodeState == NodeState::isWalkable &&
            (!nearest || GetDistance(*neighbour, targetNode) < GetDistance(*nearest, targetNode)))
            nearest = neighbour;
    return nearest;
}

int AStarPathfinder::GetDistance(const Node& nodeA, const Node& nodeB) {
    const int dx = std::abs(nodeA.Position.x - nodeB.Position.x);
    const int dy = std::abs(nodeA.Position.y - nodeB.Position.y);
    // Cells that are 5 and 2 apart take 2 diagonal and 3 straight steps: 28 + 30 = 58.
    return diagonalCost * std::min(dx, dy) + straightCost * std::abs(dx - dy);
}

std::vector<Vec2i> AStarPathfinder::RetracePath(const Node& startNode, const Node& endNode) {
    std::vector<Vec2i> path;
    // The loop stops at the start by address and never reads its parent, which may be left from an
    // earlier search.
    for (const Node* node = &endNode; node != &startNode; node = node->Parent)
        path.push_back(node->Position);
    std::ranges::reverse(path);
    return path;
}

void AStarPathfinder::setBlockedCells(Vec2i newPos, int rows, int columns) {
    Fill(newPos, {rows, columns}, NodeState::isNotWalkable);
}

void AStarPathfinder::removeBlockedCells(Vec2i oldPos, int rows, int columns) {
    Fill(oldPos, {rows, columns}, NodeState::isWalkable);
}

void AStarPathfinder::Fill(Vec2i corner, Vec2i size, NodeState state) {
    // The far edges are excluded: corner (3, 4) with size (2, 2) covers x 3 to 4 and y 4 to 5.
    for (int x = corner.x; x < corner.x + size.x; ++x)
        for (int y = corner.y; y < corner.y + size.y; ++y)
            if (grid.Contains({x, y}))
                grid.GetNode(x, y).nodeState = state;
}

} // namespace Velmor::Tarrowind
