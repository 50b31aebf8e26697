/*
 * Puts buildings straight onto an emptied home grid and checks the grid's answers: where there is
 * room, what blocks walkers, how walls join, where campers stand and whose buildings count as the
 * player's. SetUp clears the base for each journey, and Put then adds a building from a fresh
 * record without asking the server. A game.Sync() is left out on purpose, since it would bring the
 * account's buildings back onto the grid.
 */
#include "engine/world/SpriteRenderer.h"
#include "game/common/Tutorial.h"
#include "game/world/building/BuildingLook.h"
#include "game/world/building/BuildingPrefab.h"
#include "game/world/obstacles/ObstacleBuildingManager.h"
#include "game/world/walkers/AStarPathfinder.h"
#include "journeys/home/HomeJourney.h"

namespace Testing {

/// On an empty home grid.
class GridJourney : public HomeJourney {
protected:
    void SetUp() override {
        // Loading fills the grid with the account's buildings and obstacles, so both can be
        // cleared only after it.
        Play(Start::newcomer);
        home().Clear();
        ObstacleBuildingManager::instance()->ClearObstacles();
    }

    // Makes a new record for each building, holding just kind and level, so two buildings put down
    // here share no state.
    static Ref<Building> Put(BuildingID id, Vec2i cell, int level = 1) {
        return GetBuildingPrefab(id)->Place(std::make_shared<Data::Building>(Data::Building{.id = id, .level = level}),
                                            cell);
    }

    static int ShownPieces(const Building& wall) {
        int count = 0;
        // The wall keeps sprites that are not in use among its children, so only the running ones
        // count, each adding one.
        for (const auto& sprite : wall.object().GetAllInChildren<SpriteRenderer>())
            count += sprite->running();
        return count;
    }
};

TEST_F(GridJourney, KnowsWhereThereIsRoom) {
    EXPECT_EQ(home().GetBestBuildingPlace(3, 3), Vec2i(22, 22));
    // A size that fits nowhere still gets an answer, the middle cell: 45 / 2 is 22 in whole
    // numbers.
    EXPECT_EQ(home().GetBestBuildingPlace(46, 46), Vec2i(22, 22));

    const Ref<Building> vault = Put(BuildingID::vault, {10, 10});
    EXPECT_TRUE(vault->CanBePlaced());
    // The grid is 45 cells wide: a width of 3 from column 42 ends at 44 and fits, from 43 it does
    // not. The vault takes columns 10 to 12, so 7 to 9 and 13 to 15 beside it stay free, while a
    // corner at 12,12 overlaps.
    const std::pair<Vec2i, bool> cases[] = {{{42, 0}, true},  {{43, 0}, false},  {{-1, 0}, false},
                                            {{13, 10}, true}, {{12, 12}, false}, {{7, 10}, true}};
    for (const auto& [cell, free] : cases)
        EXPECT_EQ(home().CanPlaceBuilding(cell.x, cell.y, 3, 3), free) << cell.x << "," << cell.y;

    // Units may be set down up to two cells outside the grid, so -2 and 46 still count while -3
    // and 47 do not.
    for (const auto& [cell, open] : {std::pair{Vec2i(-2, 46), true}, {Vec2i(-3, 0), false}, {Vec2i(47, 0), false}})
        EXPECT_EQ(home().DeploymentCell(home().CellToWorld(cell)).has_value(), open);
}

TEST_F(GridJourney, TellsWalkersWhatIsInTheirWay) {
    Put(BuildingID::wall, {0, 0});
    Put(BuildingID::decoration, {1, 0});
    Put(BuildingID::decore_tree, {2, 0});
    // A decoration that was placed by hand and has no record yet. It blocks walkers, unlike the
    // recorded decoration on column 1.
    const Ref<Building> unsynced = GetBuildingPrefab(BuildingID::decoration)->Instantiate();
    unsynced->BeginPlacing(3, 0);
    unsynced->BuildForFirstTimeStarted();

    using enum NodeState;
    // In order of column: the wall, the decoration, the tree, the decoration without a record, and
    // an empty cell.
    const NodeState expected[] = {isJumpable, isWalkable, isNotWalkable, isNotWalkable, isWalkable};
    for (int x = 0; x < std::ssize(expected); ++x)
        EXPECT_EQ(home().CheckNodesAStar({x, 0}), expected[x]) << x;
    EXPECT_FALSE(home().CanPlaceBuilding(3, 0, 1, 1));

    // With every cell blocked there is no random one to choose, and the middle cell is the answer.
    home().pathFinder().setBlockedCells({0, 0}, home().gridSize.x, home().gridSize.y);
    EXPECT_EQ(home().GetRandomPositionOnGrid(), home().CellToWorld(22, 22));
}

// A wall shows one piece of its own and one for each neighbour at the next x and the next y: 1 + 2
// gives 3. Moving one neighbour and destroying the other must bring the corner back to 1, without
// a call on the corner itself.
TEST_F(GridJourney, JoinsWallsAsTheyComeAndGo) {
    const Ref<Building> corner = Put(BuildingID::wall, {5, 5});
    const Ref<Building> left = Put(BuildingID::wall, {6, 5});
    const Ref<Building> back = Put(BuildingID::wall, {5, 6});
    EXPECT_EQ(ShownPieces(*corner), 3);
    left->SetPosition(8, 5);
    Destroy(back);
    EXPECT_EQ(ShownPieces(*corner), 1);
}

TEST_F(GridJourney, BearsEveryKindAtAnyLevel) {
    for (BuildingID id : Data::valuesOf<BuildingID>) {
        // Levels -1, 0 and 99 stand for records out of the usual range. The calls below without an
        // expectation need only return.
        for (int level : {-1, 0, 1, 99}) {
            const Ref<Building> building = Put(id, {20, 20}, level);
            EXPECT_EQ(building->look().object().worldPosition(), building->center()) << Data::NameOf(id);
            building->Selected();
            building->LookAt({0, 0});
            building->GetMuzzle();
            building->getCampPoint({0, 0});
            building->PlayDamageParticle();
            EXPECT_TRUE(building->LeaveRuin());
            game.Step();
            // Frees the cells for the next building, which is put on the same spot.
            Destroy(building);
        }
    }
}

TEST_F(GridJourney, GivesEachUnitItsOwnSpotInACamp) {
    const Ref<Building> camp = Put(BuildingID::camp, {10, 10});
    std::vector<Vec2> taken;
    for (int i = 0; i < 10; ++i) {
        const Vec2 spot = camp->getCampPoint({0, 0});
        EXPECT_TRUE(camp->footprint().Contains(home().WorldToCell(spot)));
        // Compared before the spot is added, or it would find itself.
        EXPECT_THAT(taken, testing::Not(testing::Contains(spot)));
        taken.push_back(spot);
    }
}

// The same record is used at home and in a defence. On an opponent's building AdjustUI must
// neither finish the construction nor report to the tutorial; in a defence the stage holds the
// player's own base, and the same call raises level 2 to 3.
TEST_F(GridJourney, LeavesAnOpponentsBuildingsOutOfTheGameAtHome) {
    Settings::SetInt(Tutorial::Key::upgradeBarracks, 1);
    int reports = 0;
    tutorial().UpgradeBarracksComplete.Subscribe(&home(), [&] { ++reports; });
    // Kept here as well as in the building, so that a change of level made by AdjustUI can be read
    // from it.
    const auto record = std::make_shared<Data::Building>(
        Data::Building{.id = BuildingID::barracks, .level = 2, .isConstructing = true, .buildTime = 5});

    const Ref<Building> onStage = GetBuildingPrefab(record->id)->Place(record, {1, 1}, nullptr, true);
    onStage->AdjustUI();
    EXPECT_EQ(record->level, 2);
    EXPECT_EQ(reports, 0);
    // A barracks of the player's own, at the same level, does report, which shows that the silence
    // before was not for want of a subscriber.
    Put(BuildingID::barracks, {10, 10}, 2)->AdjustUI();
    EXPECT_EQ(reports, 1);

    Player::SetInPVEDefense(true);
    onStage->AdjustUI();
    EXPECT_EQ(record->level, 3) << "the stage of a defence shows the player's own base";
}

} // namespace Testing
