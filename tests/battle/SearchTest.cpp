/*
 * Checks the path finding on grids. Small grids with known answers pin down the rules of the A*
 * search and the order of its priority queue. The flood grid is then held against the search on
 * random grids, where both must be told of the same obstacles and have to give the same paths cell
 * by cell.
 */
#include "battle/field/Path.h"
#include "battle/search/AStarSearch.h"
#include "battle/search/FloodGrid.h"
#include "battle/search/Grid.h"

#include <gtest/gtest.h>

#include <random>

namespace AStarPathfinding {

namespace {

// Joins the cells into text such as "[0,0][1,1]", so that a whole path is compared and printed at
// once.
std::string Text(const std::vector<const Cell*>& path) {
    std::string text;
    for (const Cell* cell : path)
        text += cell->ToString();
    return text;
}

TEST(AStarSearch, StepsDiagonallyOnlyWithAllFourSidesOpen) {
    Grid grid(3, 3);
    AStarSearch search(grid);
    EXPECT_EQ(Text(search.Find({1, 1}, {1, 1})), "[1,1]");
    EXPECT_EQ(Text(search.Find({0, 0}, {2, 2})), "[0,0][1,1][2,2]") << "the grid's edge is no obstacle";

    // This cell is a side neighbour of (1, 1), which rules out each diagonal step from there. The
    // way to (2, 2) then takes two straight steps, hence three cells.
    grid(0, 1).Blocked = true;
    EXPECT_EQ(search.Find({1, 1}, {2, 2}).size(), 3u) << "not even away from the obstacle";
}

TEST(AStarSearch, LeavesABlockedStartButNeverEntersABlockedGoal) {
    Grid grid(4, 1);
    AStarSearch search(grid);
    grid(0, 0).Blocked = grid(3, 0).Blocked = true;
    // With the goal blocked the search still returns a path, which ends at the nearest cell.
    // Callers have to compare its last cell with the goal to know whether they arrive.
    EXPECT_EQ(Text(search.Find({0, 0}, {3, 0})), "[0,0][1,0][2,0]");

    Velmor::Tarrowind::Sim::Path path;
    EXPECT_TRUE(path.Create(search, {0, 0}, {2, 0}));
    EXPECT_EQ(path.points.size(), 3u);
    // The same object is used again, so the three points of the first path must be gone after the
    // failure.
    EXPECT_FALSE(path.Create(search, {0, 0}, {3, 0}));
    EXPECT_TRUE(path.points.empty());
}

TEST(FastPriorityQueue, KeepsItsOrderThroughTiesUpdatesAndRemovals) {
    Grid grid(6, 1);
    FastPriorityQueue queue(6);
    for (int x = 0; const double key : {1, 2, 2, 5, 6, 7})
        queue.Enqueue(grid(x++, 0), key);
    // Cell 5 moves from key 7 to 3 and cell 3, with key 5, leaves. That makes the order 0, the
    // tied cells 1 and 2, then 5 and 4. The tie comes out as 2 before 1, so ties do not follow the
    // order of entry.
    queue.UpdatePriority(grid(5, 0), 3);
    queue.Remove(grid(3, 0));
    EXPECT_FALSE(queue.Contains(grid(3, 0)));

    std::vector<int> order;
    while (queue.Count() > 0)
        order.push_back(queue.Dequeue().Location.X);
    EXPECT_EQ(order, (std::vector{0, 2, 1, 5, 4}));
}

TEST(FloodGrid, FindsTheSearchsOwnPathsWhileCellsOpen) {
    constexpr int size = 23;
    // The seed is fixed and the numbers are reduced with %, since the standard defines the
    // generator's output but not that of its distributions. The same grids come up in every run.
    std::mt19937 random(1);
    const auto anyCell = [&] {
        return Vector2Int{static_cast<int>(random() % size), static_cast<int>(random() % size)};
    };

    int found = 0;
    int unreachable = 0;
    for (int obstacles = 0; obstacles < 400; obstacles += 10) {
        Grid grid(size, size);
        AStarSearch search(grid);
        FloodGrid floods(size);
        for (int i = 0; i < obstacles; ++i) {
            const Vector2Int cell = anyCell();
            grid[cell].Blocked = true;
            floods.Block(cell);
        }

        // Few starts, so that floods are resumed, and outlive some of the openings.
        const std::array starts{anyCell(), anyCell(), anyCell()};
        for (int question = 0; question < 150; ++question) {
            const Vector2Int start = starts[random() % starts.size()];
            const Vector2Int goal = anyCell();
            std::vector<Vector2Int> expected;
            for (const Cell* cell : search.Find(start, goal))
                expected.push_back(cell->Location);
            // An unreachable goal gives a path that stops short, while the flood grid answers with
            // an empty one, so the two are brought to the same form.
            if (expected.back() != goal)
                expected.clear();
            ASSERT_EQ(floods.Connects(start, goal), !expected.empty());
            ASSERT_EQ(floods.Find(start, goal), expected) << start.ToString() << " to " << goal.ToString();
            ++(expected.empty() ? unreachable : found);

            // Questions 49 and 99 are followed by opening the start itself, which may have been
            // blocked while it was flooded from. The other openings may hit a cell that is already
            // open, which must change nothing.
            const Vector2Int opened = question % 50 == 49 ? start : anyCell();
            grid[opened].Blocked = false;
            floods.Unblock(opened);
        }
    }
    // Of the 6000 questions, over 1000 must fall on each side, so that neither kind of answer goes
    // untested.
    EXPECT_GT(found, 1000);
    EXPECT_GT(unreachable, 1000);
}

} // namespace

} // namespace AStarPathfinding
