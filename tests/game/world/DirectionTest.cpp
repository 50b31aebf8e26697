/*
 * Checks how angles in degrees and vectors are sorted into eight directions, with each sector
 * tried at its lower bound and just below it.
 */
#include "game/world/walkers/Direction.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Velmor::Tarrowind;
using enum Direction;

TEST(Direction, EachSectorIncludesItsLowerBound) {
    const std::pair<float, Direction> bounds[] = {{22.5f, UpRight},    {67.5f, Up},        {112.5f, UpLeft},
                                                  {157.5f, Left},      {202.5f, DownLeft}, {247.5f, Down},
                                                  {292.5f, DownRight}, {337.5f, Right}};
    Direction below = Right;
    for (const auto& [degrees, direction] : bounds) {
        EXPECT_EQ(DirectionAt(degrees), direction) << degrees;
        // The exchange yields the previous sector and stores this one for the next round: 67.49 is
        // still UpRight, 67.5 is Up. It starts with Right, the sector that wraps past 360.
        EXPECT_EQ(DirectionAt(degrees - 0.01f), std::exchange(below, direction)) << degrees;
    }
    EXPECT_EQ(DirectionOf({0, 0}), Right);
    EXPECT_EQ(DirectionOf({-1, -1}), DownLeft);
}

} // namespace
} // namespace Testing
