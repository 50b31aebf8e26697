/*
 * Checks where a chain of walls offers its next wall, from a table of positions and without
 * starting the game. Each case feeds its confirmed walls to a fresh WallChain in order, and only
 * the last answer is compared.
 */
#include "game/screens/store/WallChain.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Velmor::Tarrowind;

TEST(WallChain, GoesStraightOnThenRoundACornerThenAlongX) {
    const struct {
        const char* name;
        std::vector<Vec2i> confirmed;
        std::vector<Footprint> standing;
        std::vector<Vec2i> taken;
        Vec2i next;
    } cases[] = {
        {"a lone wall", {{10, 10}}, {{5, 5}, {9, 9}}, {{11, 10}}, {11, 10}},
        {"away from a neighbour", {{10, 10}}, {{11, 10}}, {}, {9, 10}},
        {"round the first corner", {{10, 10}}, {{9, 10}}, {{11, 10}}, {10, 11}},
        {"round the second", {{10, 10}}, {{9, 10}}, {{11, 10}, {10, 11}}, {10, 9}},
        {"the chain before a neighbour", {{10, 10}, {10, 11}}, {{9, 11}}, {}, {10, 12}},
        {"a chain that runs backwards", {{10, 11}, {10, 10}}, {}, {{10, 9}}, {11, 10}},
        {"its second corner", {{10, 10}, {10, 11}}, {}, {{10, 12}, {11, 11}}, {9, 11}},
        {"a dead end", {{10, 10}, {10, 11}}, {{10, 10}}, {{10, 12}, {11, 11}, {9, 11}}, {11, 11}},
        {"a wall dragged off the chain", {{10, 10}, {20, 20}}, {{20, 21}}, {}, {20, 19}},
    };
    // With a wall at (10, 10) and a neighbour at (9, 10), straight on is (11, 10). If that is
    // taken the chain tries (10, 11), then (10, 9). In a dead end it still answers with a taken
    // place.
    for (const auto& test : cases) {
        const auto isFree = [&](const Footprint& place) { return std::ranges::count(test.taken, place.first()) == 0; };
        WallChain chain;
        Vec2i next{};
        for (const Vec2i wall : test.confirmed)
            next = chain.Continue(wall, test.standing, isFree);
        EXPECT_EQ(next, test.next) << test.name;
    }
}

} // namespace
} // namespace Testing
