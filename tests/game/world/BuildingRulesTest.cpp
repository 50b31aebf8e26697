/*
 * Checks four rules that are plain functions of their arguments: the facing of a weapon, the size
 * of a collector's burst, the limits of the camera and the choice of a description. They need no
 * running game, so the tests are tables and direct calls.
 */
#include "game/screens/home/Descriptions.h"
#include "game/world/building/Collector.h"
#include "game/world/building/Weapon.h"
#include "game/world/camera/CameraBounds.h"

#include <gtest/gtest.h>

namespace Velmor::Tarrowind {

TEST(Weapon, FacesItsTarget) {
    // The facing is the direction's angle plus 225, in steps of 45 and wrapped at 360: (-1, 1) is
    // at 135 degrees and gives 0. The last case, at about 96 degrees, snaps to the step of (0, 1).
    const std::pair<Vec2, int> cases[] = {{{0, -1}, 135}, {{1, -1}, 180}, {{1, 0}, 225},
                                          {{1, 1}, 270},  {{0, 1}, 315},  {{-1, 1}, 0},
                                          {{-1, 0}, 45},  {{-1, -1}, 90}, {{-0.1f, 1}, 315}};
    for (const auto& [direction, facing] : cases)
        EXPECT_EQ(Weapon::FacingFor(direction), facing) << direction.x << "," << direction.y;
}

TEST(Collector, ThrowsMoreFromAFullerStore) {
    const std::array<int, 3> cases[] = {{0, 100, 1},  {5, 100, 2},    {9, 100, 4},
                                        {49, 100, 7}, {250, 100, 10}, {30, 0, 1}};
    for (const auto& [amount, capacity, burst] : cases)
        EXPECT_EQ(Collector::BurstFor(amount, capacity), burst) << amount << "/" << capacity;
}

TEST(CameraBounds, GiveTheWidthAndTheLowerEdgesTheLastWord) {
    // With an aspect of 2, the height allows a zoom of 4 and the width one of 10 / 2 = 5. A zoom
    // of 4.5 is too tall alone and becomes 4, while 8 breaks both limits and gets the width's 5.
    const CameraBounds bounds{.right = 10, .left = 10, .up = 4, .down = 4};
    EXPECT_EQ(bounds.LimitZoom(3, 2), 3);
    EXPECT_EQ(bounds.LimitZoom(4.5f, 2), 4);
    EXPECT_EQ(bounds.LimitZoom(8, 2), 5);
    EXPECT_EQ(bounds.LimitCentre({100, 100}, 2, 2), Vec2(6, 2));
    // The view is larger than the bounds here: half its width is 12, so the right edge asks for 10
    // - 12 = -2 and the left for -10 + 12 = 2. The left one wins, and likewise the lower one for
    // y.
    EXPECT_EQ(bounds.LimitCentre({100, 100}, 6, 2), Vec2(2, 2));
}

TEST(Descriptions, GoByTheLookOfAnObstacleOrAnOrnament) {
    using enum Data::BuildingID;
    EXPECT_EQ(Descriptions::Of(obstacle, 10), "Gloom Slime");
    EXPECT_EQ(Descriptions::Of(obstacle2x2, 20), "Obstacle");
    EXPECT_EQ(Descriptions::Of(apartment, 6), std::nullopt);
    EXPECT_EQ(Descriptions::Of(factory, 1), "");
}

} // namespace Velmor::Tarrowind
