/*
 * Plays the war layout editor against a test server, in each language, and checks that editing it
 * leaves the home base as it was. The fixture puts the clan at war before the test opens the
 * editor. The test then places, cancels, confirms and drags buildings, comparing the actors on the
 * ground with the server's records. Last it leaves, compares the base with what it noted at the
 * start, and reopens the editor to see that the layout was kept.
 */
#include "game/screens/social/UI_WarLayout.h"
#include "game/screens/store/UI_Build.h"
#include "journeys/social/SocialJourney.h"

namespace Testing {
namespace {

class WarLayoutTour : public SocialTour {
protected:
    WarLayoutTour() {
        LeadClanToWar(server, 1h);
        game.Sync();
    }

    void OpenEditor() {
        Tap("Main/Clan");
        Tap("Profile/War");
        Tap("WarMap/Layout");
    }

    static Vec2i PlacedCell() { return Building::buildInstanse->footprint().first(); }

    // Column by column, so cell (x, y) is at x * gridSize + y and two snapshots compare cell for
    // cell.
    static std::vector<bool> WalkableCells() {
        std::vector<bool> cells;
        for (int x = 0; x < Data::gridSize; ++x)
            for (int y = 0; y < Data::gridSize; ++y)
                cells.push_back(home().checkCellWalkable(x, y));
        return cells;
    }
};
IN_EVERY_LANGUAGE(WarLayoutTour);

TEST_P(WarLayoutTour, PlacesAndMovesBuildingsAndLeavesTheHomeBaseAlone) {
    // A copy, so it keeps the home cell, id and level from before the edits.
    const Server::Structure nuke = me().First(BuildingID::nuke);
    const int gold = me().stock.gold;
    const size_t buildings = home().buildings.size();
    const auto walkable = WalkableCells();
    OpenEditor();
    const int waiting = static_cast<int>(game.Find("Strip/RowList")->children().size());
    // Each building is either on the ground or waiting in the strip.
    EXPECT_EQ(home().buildings.size() + waiting, buildings);

    Tap("Strip/wall");
    Tap("Strip/nuke");
    EXPECT_EQ(game.Count("Strip/wall"), 3) << "The wall is back in the strip";
    const Vec2i cell = PlacedCell();
    View(Building::buildInstanse->center(), camera().zoom);
    Show("social/war-layout");
    Tap("Build/Cancel");
    Tap("Strip/nuke");
    EXPECT_EQ(PlacedCell(), cell);
    // Held from before the confirm, so that the later checks follow this same actor.
    const Ref<Building> actor = Building::buildInstanse;
    Tap("Build/Confirm");
    game.Sync();
    EXPECT_EQ(actor->databaseID, nuke.id);
    EXPECT_EQ(actor->level(), nuke.level);
    EXPECT_FALSE(actor->isCons());
    EXPECT_EQ(me().First(BuildingID::nuke).warCell.x, cell.x);

    Select(BuildingID::nuke);
    const Vec2i moved = home().GetBestBuildingPlace(actor->rows(), actor->columns());
    DragTo(*actor, moved);
    Settle();
    EXPECT_EQ(me().First(BuildingID::nuke).warCell.x, moved.x);
    EXPECT_EQ(me().First(BuildingID::nuke).warCell.y, moved.y);

    Tap("Strip/wall");
    View(Building::buildInstanse->center(), camera().zoom);
    Tap("Build/Confirm");
    ASSERT_TRUE(Building::buildInstanse) << "The next wall follows by itself";
    // Of three walls, one is confirmed and one is in hand, which leaves one.
    EXPECT_EQ(game.Count("Strip/wall"), 1);

    Tap("WarLayout/Back");
    EXPECT_FALSE(UI_Build::instanse()->isActive());
    EXPECT_FALSE(Building::buildInstanse);
    EXPECT_TRUE(game.Shown("Main/Shop"));
    EXPECT_EQ(home().buildings.size(), buildings);
    EXPECT_EQ(First(BuildingID::nuke).footprint().first(), Vec2i(nuke.cell.x, nuke.cell.y));
    EXPECT_EQ(WalkableCells(), walkable);
    EXPECT_EQ(me().stock.gold, gold);

    OpenEditor();
    EXPECT_FALSE(game.Shown("Strip/nuke"));
    // The wall in hand went back on leaving: three less the one confirmed.
    EXPECT_EQ(game.Count("Strip/wall"), 2);
}

} // namespace
} // namespace Testing
