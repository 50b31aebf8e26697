/*
 * Pins down the path finder's rules on small maps drawn as text. Map turns the drawing into a
 * finder, and the tests compare whole paths, so the choice between equally short ways is fixed as
 * well. The second test uses one finder for several searches to show that blocked cells can be
 * taken back.
 */
#include "game/world/walkers/AStarPathfinder.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Velmor::Tarrowind;
using Path = std::vector<Vec2i>;

/// Row y of the grid is the y-th text: '#' is a building and '=' a wall.
AStarPathfinder Map(const std::vector<std::string>& rows) {
    // The width comes from the first row, so the other rows must be at least as long. A cell is
    // read as rows[y][x], row first.
    return {
        static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), [&](int x, int y) {
            const char cell = rows[y][x];
            return cell == '#' ? NodeState::isNotWalkable : cell == '=' ? NodeState::isJumpable : NodeState::isWalkable;
        }};
}

TEST(AStarPathfinder, FollowsItsRules) {
    // In "a blocked goal moves to its first side", the goal (1, 1) has two free sides, (1, 0) and
    // (0, 1). The path ends at (0, 1), although (1, 0) is right beside the start, so the order of
    // the sides decides and not the distance.
    const struct {
        const char* rule;
        std::vector<std::string> map;
        Vec2i start, end;
        Path path;
    } cases[] = {
        {"the start is left out", {"..."}, {0, 0}, {2, 0}, {{1, 0}, {2, 0}}},
        {"there is no way to where one stands", {"..."}, {1, 0}, {1, 0}, {}},
        {"a wall costs nothing", {".=.", "..."}, {0, 0}, {2, 0}, {{1, 0}, {2, 0}}},
        {"a wall may be the goal", {"..="}, {0, 0}, {2, 0}, {{1, 0}, {2, 0}}},
        {"corners are cut", {".#", "#."}, {0, 0}, {1, 1}, {{1, 1}}},
        {"a goal can be out of reach", {".#.", ".#."}, {0, 0}, {2, 1}, {}},
        {"of two equal ways the older wins", {"...", ".#.", "..."}, {0, 1}, {2, 1}, {{1, 0}, {2, 1}}},
        {"the step that gets nearer comes first", {"...", "..."}, {0, 0}, {2, 1}, {{1, 1}, {2, 1}}},
        {"a blocked goal moves to its first side", {"...", ".##", ".##"}, {2, 0}, {1, 1}, {{1, 0}, {0, 1}}},
        {"or else to its first corner", {"##.", "###", ".#.", "..."}, {2, 3}, {1, 1}, {{1, 3}, {0, 2}}},
        {"but not two cells away", {"....", ".###", ".###", ".###"}, {0, 0}, {2, 2}, {}},
        {"nor onto a wall", {"#=.."}, {0, 0}, {3, 0}, {}},
        {"a blocked start moves too", {"#..."}, {0, 0}, {3, 0}, {{2, 0}, {3, 0}}},
        {"cells outside are clamped", {"..."}, {-4, -1}, {9, 7}, {{1, 0}, {2, 0}}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(Map(test.map).FindPath(test.start, test.end), test.path) << test.rule;
}

TEST(AStarPathfinder, AvoidsBlockedCellsUntilTheyAreFreedAndForgetsEarlierSearches) {
    AStarPathfinder finder = Map(std::vector<std::string>(4, "....."));
    const Path straight = finder.FindPath({0, 0}, {4, 0});

    // Covers x = 2 and y from -1 to 1. The row above the grid has no cells, and the way must dip
    // to (2, 2) to get round.
    finder.setBlockedCells({2, -1}, 1, 3);
    EXPECT_EQ(finder.FindPath({0, 0}, {4, 0}), (Path{{1, 1}, {2, 2}, {3, 1}, {4, 0}}));

    finder.removeBlockedCells({2, -1}, 1, 3);
    EXPECT_EQ(finder.FindPath({0, 0}, {4, 0}), straight);
}

} // namespace
} // namespace Testing
