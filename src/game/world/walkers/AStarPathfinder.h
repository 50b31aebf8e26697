#pragma once

#include "game/common/Prelude.h"
#include "game/world/grid/NodeState.h"

namespace Velmor::Tarrowind {

/// Finds the paths of those who walk on the home base, on its own copy of the grid. Paths cross walls and cut corners.
class AStarPathfinder {
public:
    using CellStates = std::function<NodeState(int x, int y)>;

    struct Node {
        Vec2i Position;
        NodeState nodeState;
        // Left over from the last search that touched the node.
        const Node* Parent = nullptr;
        int GCost = 0;
        int HCost = 0;

        int FCost() const { return GCost + HCost; }
    };

    class GridSystem {
    public:
        GridSystem(int width, int height, const CellStates& stateOf);

        bool Contains(Vec2i cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < Width && cell.y < Height; }
        /// Throws for a cell outside the grid.
        Node& GetNode(int x, int y) { return _nodes[IndexOf({x, y})]; }
        const Node& GetNode(int x, int y) const { return _nodes[IndexOf({x, y})]; }
        /// Blocked nodes are among them; walls only with `allowJump`.
        std::vector<Node*> GetNeighbours(const Node& node, bool allowJump);
        size_t IndexOf(Vec2i cell) const;

        int Width;
        int Height;

    private:
        std::vector<Node> _nodes;
    };

    AStarPathfinder(int width, int height, const CellStates& stateOf) : grid(width, height, stateOf) {}

    /// The cells after `start` up to `end`. Either is first clamped into the grid and, if it is blocked, replaced by a
    /// free neighbour. Empty when there is no way, or nowhere to go.
    std::vector<Vec2i> FindPath(Vec2i start, Vec2i end);
    /// Looks at the direct neighbours only; null when none is free.
    Node* FindNearestWalkableNode(const Node& targetNode);
    /// 10 for each straight step and 14 for each diagonal one.
    static int GetDistance(const Node& nodeA, const Node& nodeB);
    static std::vector<Vec2i> RetracePath(const Node& startNode, const Node& endNode);

    /// Here `rows` runs along x and `columns` along y. Cells outside the grid are skipped.
    void setBlockedCells(Vec2i newPos, int rows, int columns);
    void removeBlockedCells(Vec2i oldPos, int rows, int columns);

    GridSystem grid;

private:
    Node* EndNode(Vec2i cell);
    void Fill(Vec2i corner, Vec2i size, NodeState state);
};

} // namespace Velmor::Tarrowind
