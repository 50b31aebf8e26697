/*
 * Follows a campaign area from contested to rebuilt through the missions screen. The tests change
 * the area and the buildings on the server's side, sync, and reopen the screen, because opening it
 * is what evaluates the missions and writes the area's flags. They then compare the rows, the
 * overall percentage and those flags.
 */
#include "game/screens/home/UI_CampaignMissions.h"
#include "journeys/manage/StoreJourney.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using enum Data::BuildingID;

class MissionsJourney : public StoreJourney {
protected:
    std::vector<std::string> Counts() {
        std::vector<std::string> counts;
        for (int row = 0; row < game.Count("Missions/Mission"); ++row)
            counts.push_back(game.Text("Missions/Mission/Bar", row));
        return counts;
    }

    // Places the buildings three cells apart and gives each call a new row, so that no two share a
    // cell: the first call uses (0,0), (3,0), (6,0), the second starts at (0,3).
    void Build(Data::BuildingID kind, int count) {
        for (int i = 0; i < count; ++i)
            account().campaignBuildings.push_back(
                {.id = server.world().NewID(), .kind = kind, .level = 1, .cell = {3 * i, 3 * _row}, .area = 1});
        ++_row;
        game.Sync();
    }

private:
    int _row = 0;
};

TEST_F(MissionsJourney, FollowTheAreaFromContestedToRebuilt) {
    Play(Start::veteran);
    OpenMissions();
    EXPECT_THAT(Counts(), ElementsAre("0/153", "0/4", "0/2", "0/6", "0/6", "0/1"));
    EXPECT_EQ(game.Text("Missions/Overall/Bar"), "0%");
    EXPECT_TRUE(Usable("Missions/Attack"));
    EXPECT_FALSE(game.Shown("Button_PVE_Defense"));
    game.Tap("Missions/Close");
    EXPECT_TRUE(game.Shown("Button_PVE_Defense"));

    FreeArea();
    Build(apartment, 3);
    Build(decore_tree, 3);
    EXPECT_FALSE(area().gloomfiendsKilled) << "only an opening writes the flags";
    OpenMissions();
    EXPECT_THAT(Counts(), ElementsAre("153/153", "4/4", "3/2", "3/6", "0/6", "0/1"));
    // The overall figure is the mean of the six rows, rounded down, and a row may exceed 100%:
    // (100 + 100 + 150 + 50 + 0 + 0) / 6 = 66.
    EXPECT_EQ(game.Text("Missions/Overall/Bar"), "66%");
    EXPECT_FALSE(Usable("Missions/Attack"));
    EXPECT_TRUE(area().gloomfiendsKilled && area().gloomsCleared);
    EXPECT_FALSE(area().powerPlantInstalled || area().allMissionsCompleted);
    Look("manage/missions-underway");

    Build(decore_tree, 3);
    Build(powerplant, 1);
    // A mission that requires nothing counts as fulfilled.
    area().campaignMissions.decoreRequired = 0;
    OpenMissions();
    // Three apartments for two still give 150%, the other five rows 100% each: 650 / 6 = 108.
    EXPECT_EQ(game.Text("Missions/Overall/Bar"), "108%");
    EXPECT_TRUE(area().powerPlantInstalled && area().allMissionsCompleted);
}

TEST_F(MissionsJourney, StayShutDuringTheTutorialAndForAnAreaThatIsNone) {
    Play(Start::veteran);
    // Area 7 does not exist, and the next attempt names a real area during the tutorial. Either
    // one opening would leave the panel in view for the check at the end.
    UI_CampaignMissions::instance->SetStatus(true, 7);
    Settings::SetInt("TutorialCompleted", 0);
    UI_CampaignMissions::instance->SetStatus(true, 0);
    EXPECT_FALSE(game.Shown("Missions/Panel"));
}

} // namespace
} // namespace Testing
