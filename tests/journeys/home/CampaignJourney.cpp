/*
 * Plays through the campaign areas beside the home base and checks that each keeps its own
 * buildings, missions and gloomfiends apart from home's. Most journeys change the server's
 * account, call game.Sync() to bring the change into the world, and then look at the grid that
 * area() returns. The others tap, drag or place a building on an area and watch that the home grid
 * has no part in the answer. A Ref held across these steps turns empty once its object is
 * destroyed, which is how a removal or a survival is told.
 */
#include "game/common/Tutorial.h"
#include "game/screens/store/UI_Build.h"
#include "game/world/building/BuildingPrefab.h"
#include "game/world/campaign/CampaignGrid.h"
#include "game/world/campaign/CampaignManager.h"
#include "game/world/obstacles/ObstacleBuilding.h"
#include "game/world/obstacles/ObstacleBuildingManager.h"
#include "journeys/home/HomeJourney.h"
#include "protocol/BaseMessages.h"

namespace Testing {

class CampaignJourney : public HomeJourney {
protected:
    static CampaignManager& manager() { return *CampaignManager::Instance(); }
};

// A newcomer starts with one clouded area. The clouds must outlast the first sync after the units
// and level 2 arrive, and lift only as time passes; command centre level 4 then brings a second
// area.
TEST_F(CampaignJourney, AreasAppearAndLoseTheirClouds) {
    Play(Start::newcomer);
    ASSERT_EQ(manager().campaigns.size(), 1);
    View(area().center(), 26);
    EXPECT_TRUE(game.Shown("Area/Clouds"));
    Look("home/area-clouded");

    // The lesson on attacking an area lifts them, once there is an army for it.
    Settings::SetInt(Tutorial::Key::pveAttack, 0);
    // Five units, 9001 to 9005, go into the account alone. The game learns of them through the
    // sync inside SetLevel.
    for (int64_t id = 9001; id <= 9005; ++id)
        server.Account().units.push_back({id, Data::UnitID::mudclad, 0., true});
    SetLevel(BuildingID::commandcenter, 2);
    EXPECT_TRUE(game.Shown("Area/Clouds"));
    game.RunUntil([&] { return !game.Shown("Area/Clouds"); }, 15s);
    Look("home/area");

    SetLevel(BuildingID::commandcenter, 4);
    ASSERT_EQ(manager().campaigns.size(), 2);
    EXPECT_EQ(area(1).campaignMissions.campaignId, 2);
    EXPECT_EQ(area(1).campaignMissions.totalGlooms, 153);
    EXPECT_FALSE(area(1).buildings.empty());
}

TEST_F(CampaignJourney, GivesEachAreaItsOwnRecordsInWhateverOrderTheyLoaded) {
    Play(Start::veteran);
    // Reversing puts the area with id 2 at the front, so its place in the list no longer agrees
    // with its id. Matching records by position would now fill the wrong area.
    std::ranges::reverse(manager().campaigns);
    // Buildings and missions are emptied first, so what is found after the sync must have been
    // filed anew and not left from loading.
    for (const Ref<CampaignGrid>& loaded : manager().campaigns) {
        loaded->Clear();
        loaded->campaignMissions = {};
    }
    game.Sync();
    ASSERT_EQ(area().id, 2);
    EXPECT_EQ(area().campaignMissions.campaignId, 2);
    // Works both ways: a record of campaign 2 must have its building here, and a record of another
    // campaign must not.
    for (const auto& record : player().data->campaignBuildings)
        EXPECT_EQ(static_cast<bool>(area().GetBuilding(record->id)), record->campaign_id == 2);
}

TEST_F(CampaignJourney, FilesGloomfiendsOnceAndAgainAfterAnAttack) {
    Play(Start::veteran);
    const Ref<Building> monument = area().getBuilding(BuildingID::eiffeltower);
    game.Sync();
    EXPECT_TRUE(monument) << "a sync keeps the actors";

    // With the area emptied, the sync has to build it again. Equal counts of records and actors
    // show that nothing was filed twice.
    area().Clear();
    game.Sync();
    EXPECT_EQ(area().dataBuildings.size(), area().buildings.size());
    ASSERT_EQ(area().gloomfiends.size(), 4);
    // The share is a fraction of one: four gloomfiends at 1 / 4 each give 0.25.
    EXPECT_DOUBLE_EQ(area().gloomfiends.front()->percentage, 0.25);
    ASSERT_EQ(area().BuildingWithGloomfiends.size(), 4);
    for (const auto& house : area().BuildingWithGloomfiends)
        EXPECT_EQ(house.gloomFiends.size(), 1);
}

// An obstacle at home is tapped first and a gloom on the area second. The remove button must act
// on the gloom, so the obstacle may not start clearing.
TEST_F(CampaignJourney, ClearsTheGloomThatWasTappedLast) {
    Play(Start::veteran);
    const Ref<ObstacleBuilding> atHome = ObstacleBuildingManager::instance()->obstacleBuildings.front();
    TapWorld(home().GetCenterPosition(atHome->footprint()));
    const Ref<Building> gloom = area().getBuilding(BuildingID::obstacle2x2);
    // Read while the gloom still exists, because the Ref is empty by the time the id is needed for
    // the last count.
    const int64_t id = gloom->databaseID;

    // Without gold the removal is refused with a message, which has to be confirmed before the
    // gloom can be tapped again.
    server.Account().stock.gold = 0;
    game.Sync();
    TapWorld(gloom->center());
    game.Tap("Options/remove");
    EXPECT_EQ(game.Text("MessageBox/Message"), "You do not have enough gold.");
    game.Tap("MessageBox/Confirm");

    server.Account().stock.gold = 5000;
    game.Sync();
    TapWorld(gloom->center());
    game.Tap("Options/remove");
    game.WaitFor("Main/BuildBar");
    game.RunUntil([&] { return !gloom; }, 20s);
    EXPECT_EQ(std::ranges::count(area().dataBuildings, id, &Data::Building::databaseID), 0);
    EXPECT_FALSE(atHome->clearing());
}

TEST_F(CampaignJourney, DoesNotMoveItsBuildings) {
    Play(Start::veteran);
    const Ref<Building> monument = area().getBuilding(BuildingID::eiffeltower);
    const Vec2i cell = monument->footprint().first();
    TapWorld(monument->center());
    // Were nothing selected, the drags below would leave the monument in place for the wrong
    // reason.
    ASSERT_EQ(Building::selectedInstanse, monument);

    // The second press lands where the same cell numbers lie on the home grid. A hit test that
    // mistook the area's cells for home's would pick the monument up there.
    for (Vec2 press : {monument->center(), home().GetCenterPosition(monument->footprint())}) {
        View(press, 20);
        game.Drag(OnScreen(press), OnScreen(press + Vec2(5, 0)));
    }
    EXPECT_EQ(monument->footprint().first(), cell);
    EXPECT_EQ(Sent(RequestsID::REPLACE), 0);
}

TEST_F(CampaignJourney, ConfirmsAPlacementWhereItFitsTheGridThatItStandsOn) {
    Play(Start::veteran);
    // Puts a tree on the given grid, or on the home grid for null, and tells whether the confirm
    // button can be used. The answer is read before the tree leaves its grid, and the tree leaves
    // so that the next call does not meet it.
    const auto place = [&](Ref<CampaignGrid> on, Vec2i cell) {
        const Ref<Building> tree = GetBuildingPrefab(BuildingID::decore_tree)->Instantiate(std::move(on));
        tree->BeginPlacing(cell.x, cell.y);
        UI_Build::instanse()->SetStatus(true);
        const bool confirmable = Usable("Build/Confirm");
        tree->RemovedFromGrid();
        return confirmable;
    };

    // Finds a cell that is free on the area but taken at home, the one case where the two grids
    // disagree. Both loops test the optional, so the search ends at the first hit.
    std::optional<Vec2i> takenAtHome;
    for (int x = 0; x < area().gridSize.x && !takenAtHome; ++x)
        for (int y = 0; y < area().gridSize.y && !takenAtHome; ++y)
            if (area().CanPlace({x, y}) && !home().CanPlaceBuilding(x, y, 1, 1))
                takenAtHome = Vec2i(x, y);
    ASSERT_TRUE(takenAtHome);
    EXPECT_TRUE(place(&area(), *takenAtHome)) << "the home grid has no say on an area";

    // The command centre's own first cell must refuse the tree, and the free cell asked for next
    // must accept it, so no verdict carries over from one placing to another.
    EXPECT_FALSE(place(nullptr, First(BuildingID::commandcenter).footprint().first()));
    EXPECT_TRUE(place(nullptr, home().GetBestBuildingPlace(1, 1))) << "a new placing starts from its own place";
}

TEST_F(CampaignJourney, SwapsAPlacedBuildingForItsRecord) {
    Play(Start::veteran);
    const Vec2i cell = area().GetBestBuildingPlace(1, 1);
    const Ref<Building> tree = GetBuildingPrefab(BuildingID::decore_tree)->Instantiate(&area());
    tree->BeginPlacing(cell.x, cell.y);
    EXPECT_TRUE(tree->CanBePlaced());
    // The tree now stands without a record from the server, as it would between the purchase and
    // the answer.
    tree->BuildForFirstTimeStarted();

    // The account gets the same kind on the same cell. The sync must destroy the local tree and
    // leave one building there, known by id 987654.
    server.Account().campaignBuildings.push_back(
        {.id = 987654, .kind = BuildingID::decore_tree, .level = 1, .cell = {cell.x, cell.y}, .area = 1});
    game.Sync();
    EXPECT_FALSE(tree);
    EXPECT_TRUE(home().unidentifiedBuildings.empty());
    EXPECT_EQ(area().BuildingAt(cell)->databaseID, 987654);
}

} // namespace Testing
