/*
 * Checks the obstacles that grow on the home base: how a field is sown, stored and read back, and
 * how one obstacle is paid for and cleared. Fields are compared as sets of size, position and
 * look, so the order in which obstacles were made does not matter. The field is kept in the
 * settings, not in the server's account, so a restart or CreateObstacles(true) shows what was
 * really stored.
 */
#include "game/screens/home/UI_BuildingOptions.h"
#include "game/world/obstacles/ObstacleBuilding.h"
#include "game/world/obstacles/ObstacleBuildingManager.h"
#include "game/world/obstacles/ObstacleKind.h"
#include "game/world/obstacles/ObstaclesManager.h"
#include "game/world/overlay/UI_Bar.h"
#include "game/world/overlay/WorldOverlay.h"
#include "journeys/home/LifeJourney.h"
#include "protocol/BaseMessages.h"

#include <set>

namespace Testing {
namespace {

class ObstaclesJourney : public LifeJourney {
protected:
    /// Size, x, y and look.
    using Field = std::set<std::array<int, 4>>;

    static ObstacleBuildingManager& manager() { return *ObstacleBuildingManager::instance(); }

    static Field FieldOf(const std::vector<Ref<ObstacleBuilding>>& obstacles) {
        Field field;
        for (const auto& obstacle : obstacles)
            field.insert({obstacle->column, obstacle->x, obstacle->y, obstacle->level});
        return field;
    }
    static Field field() { return FieldOf(manager().obstacleBuildings); }

    // Bars that are not in use stay among the overlay's children, so only the running ones are
    // counted.
    static int shownBars() {
        const auto bars = WorldOverlay::instance()->object().GetAllInChildren<UI_Bar>();
        return static_cast<int>(std::ranges::count_if(bars, [](const auto& bar) { return bar->running(); }));
    }

    // Selects the obstacle by a tap and waits for the options to slide in, since the button cannot
    // be hit before that. It expects the obstacle to be still there.
    void Remove(const ObstacleBuilding& obstacle) {
        TapOn(obstacle.footprint());
        game.RunFor(500ms);
        game.Tap(&UI_BuildingOptions::instanse()->ButtonOf(BuildingOption::remove));
        game.RunFor(500ms);
    }
};

TEST_F(ObstaclesJourney, ANewFieldSparesTheMiddleAndSurvivesRestartsAndForcedRebuilds) {
    Play(Start::newcomer);
    const Field sown = field();
    EXPECT_THAT(sown.size(), testing::AllOf(testing::Gt(100u), testing::Lt(200u)));
    for (const auto& obstacle : manager().obstacleBuildings) {
        // A square of 15 cells from 17 to 31 on both axes stays open for the base. Only the first
        // cell of each obstacle is held against it.
        EXPECT_FALSE((Footprint{17, 17, 15, 15}.Contains({obstacle->x, obstacle->y})));
        EXPECT_TRUE(obstacle->footprint().FitsIn(home().gridSize));
        EXPECT_FALSE(home().CanPlace(obstacle->footprint()));
        // An obstacle overlaps itself and no other, so the two sides agree for every pair.
        for (const auto& other : manager().obstacleBuildings)
            ASSERT_EQ(other->footprint().Overlaps(obstacle->footprint()), other == obstacle);
    }

    // First a forced rebuild in the running game, then a restart. Neither may sow a new field over
    // the stored one.
    manager().CreateObstacles(true);
    game.Restart();
    EXPECT_EQ(field(), sown);
}

TEST_F(ObstaclesJourney, AnObstacleIsPaidForOnceClearedAndStaysGone) {
    Play(Start::newcomer);
    // Picks the obstacle of size 1 nearest to the middle. Other sizes rank at 100, farther than
    // any cell can be: from 22,22 to a corner is about 31.
    const Ref<ObstacleBuilding> obstacle =
        *std::ranges::min_element(manager().obstacleBuildings, {}, [](const auto& o) {
            return o->column == 1 ? glm::distance(Vec2(o->x, o->y), Vec2(22)) : 100;
        });
    // Copied now, as the obstacle is gone when the cells are checked at the end.
    const Footprint footprint = obstacle->footprint();
    Field rest = field();
    rest.erase({1, obstacle->x, obstacle->y, obstacle->level});
    const int gold = server.Account().stock.gold;

    Remove(*obstacle);
    // Asking again while the clearing runs must neither charge another 100 nor add a second bar.
    Remove(*obstacle);
    EXPECT_EQ(server.Account().stock.gold, gold - 100);
    EXPECT_EQ(shownBars(), 1);
    EXPECT_FALSE(home().CanPlace(footprint));

    TapOn(footprint);
    game.RunFor(1s);
    Look("home/obstacle-clearing");
    game.RunFor(4s);
    // About 6.5 seconds have been run since the first order: 0.5 + 1 + 1 + 4. The work must still
    // be going on, and end within the next 5.
    EXPECT_TRUE(obstacle);
    game.RunUntil([&] { return !obstacle; }, 5s);
    game.RunFor(1s);
    EXPECT_EQ(shownBars(), 0);
    // The obstacle was tapped while it was being cleared, so its options have to go away together
    // with it.
    EXPECT_FALSE(UI_BuildingOptions::instanse()->ButtonOf(BuildingOption::remove).active());
    EXPECT_TRUE(home().CanPlace(footprint));

    game.Restart();
    EXPECT_EQ(field(), rest);
}

TEST_F(ObstaclesJourney, StoredObstaclesThatAreMalformedOrBuiltOverAreDropped) {
    Prepare(Start::newcomer);
    // Set before loading ends, so the game takes the field as already created and sows none of its
    // own among the entries below.
    Settings::SetInt(ObstacleBuildingManager::createdKey, 1);
    game.WaitUntilLoaded();
    const Building& center = First(BuildingID::commandcenter);
    const std::string builtOver = std::to_string(center.currentX()) + ',' + std::to_string(center.currentY()) + ",1";
    // Too few numbers, not a number, too large for a cell, too many numbers, a column past the
    // last one (44), a cell under the command centre, and a fraction.
    const std::string stored[] = {"3,4", "nan,1,1", "1e30,1,1", "1,2,3,4", "45,0,1", builtOver, "5.9,6,7"};
    const ObstacleKind& kind = obstacleKinds[0];
    int count = 0;
    // Keys count from 1, so the seven texts go under 1 to 7, and count ends as the number to
    // store.
    for (const std::string& text : stored)
        Settings::SetString(kind.Key(++count), text);
    Settings::SetInt(kind.countKey, count);

    manager().CreateObstacles(true);
    // Two of the seven remain. The first is turned into 0,0,0 and stored back that way, entries 2
    // to 6 lose their keys, and in the last 5.9 is cut to 5.
    EXPECT_EQ(field(), (Field{{1, 0, 0, 0}, {1, 5, 6, 7}}));
    EXPECT_EQ(Settings::GetString(kind.Key(1)), "0,0,0");
    for (int id = 2; id < count; ++id)
        EXPECT_FALSE(Settings::HasKey(kind.Key(id))) << id;
}

// Two managers made one after the other must hold the same 249 obstacles (37 + 75 + 137), and the
// field of ObstacleBuildingManager must not change. A frame runs after each is added, so the first
// has its field before the second begins.
TEST_F(ObstaclesJourney, TheOlderGeneratorKeepsAFieldOfItsOwn) {
    Play(Start::newcomer);
    const Field before = field();
    const auto first = Object::Create("First")->Add<ObstaclesManager>();
    game.Step();
    const auto second = Object::Create("Second")->Add<ObstaclesManager>();
    game.Step();
    EXPECT_EQ(first->allObstacles.size(), 37u + 75 + 137);
    EXPECT_EQ(FieldOf(second->allObstacles), FieldOf(first->allObstacles));
    EXPECT_EQ(field(), before);
}

} // namespace
} // namespace Testing
