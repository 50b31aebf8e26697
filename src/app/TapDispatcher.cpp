#include "app/TapDispatcher.h"

#include "app/OptionActions.h"
#include "data/SharedState.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Interface.h"
#include "game/common/Player.h"
#include "game/common/Tutorial.h"
#include "game/screens/home/HomeEvents.h"
#include "game/screens/home/UI_Main.h"
#include "game/world/OpenScreens.h"
#include "game/world/building/Building.h"
#include "game/world/building/TutorialCues.h"
#include "game/world/camera/CameraController.h"
#include "game/world/campaign/CampaignGrid.h"
#include "game/world/campaign/CampaignManager.h"
#include "game/world/grid/BuildGrid.h"
#include "game/world/obstacles/ObstacleBuilding.h"
#include "game/world/obstacles/ObstacleBuildingManager.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(TapDispatcher);

namespace {

Ref<Building> BuildingUnder(const IsoGrid& grid, Vec2 point) {
    return grid.BuildingAt(grid.WorldToCell(point));
}

/// Null ends the selection. A building takes the place of a selected obstacle, with which it shares the label and the
/// option strip.
void Select(const Ref<Building>& building) {
    if (building) {
        ObstacleBuildingManager::instance()->ReleaseSelection();
        building->Selected();
    } else if (Building::selectedInstanse)
        Building::selectedInstanse->Deselected();
}

void TapInterface(const std::vector<Ref<Object>>& hits) {
    UI_BuildingOptions& options = *UI_BuildingOptions::instanse();
    for (const Ref<Object>& hit : hits) {
        if (const auto option = options.OptionOf(*hit)) {
            CarryOut(*option);
            break;
        }
    }

    if (Building::selectedInstanse)
        Building::selectedInstanse->Deselected();
    else if (ObstacleBuildingManager::instance()->selectedObstacle)
        options.ObstacleBuildingSetStatus(false);
}

void ChooseCampaign(std::optional<int> number) {
    if (!number)
        return TapDispatcher::CloseCampaignList();
    // The main screen still takes taps while a defence is prepared.
    const bool fighting = Data::isPVEAttack || Player::inPVEDefense();
    if (!fighting && Player::instanse()->commandcenterLevel() > 1 && !tutorial().DontOpenMissions) {
        homeEvents.campaignChosen.Raise(*number);
        UI_Main::instanse()->ShowDefenseButton(false);
    }
}

void TapWorld(Vec2 point) {
    // A tap on the tutorial's arrow, just below its tip, or on the building that it points at as that is drawn, means
    // that building, whatever stands on the ground under it. Any other tap goes by the ground.
    const Ref<Building> pointed = TutorialCues::PointedBuildingTappedAt(point);
    const CampaignManager& campaigns = *CampaignManager::Instance();
    const auto area = pointed ? std::nullopt : campaigns.AreaAt(point);
    ChooseCampaign(area);

    const BuildGrid& home = *BuildGrid::instanse();
    ObstacleBuildingManager& field = *ObstacleBuildingManager::instance();
    const bool mayClear = Tutorial::completed() && !Player::inPVEDefense() && !pointed;
    const Ref<ObstacleBuilding> obstacle = mayClear ? field.ObstacleAt(home.WorldToCell(point)) : nullptr;
    const Ref<Building> building = pointed ? pointed
                                   : area  ? BuildingUnder(*campaigns.Area(*area), point)
                                           : BuildingUnder(home, point);

    // The old selection ends first, as both kinds share the label and the option strip.
    field.ReleaseSelection();
    Select(obstacle ? nullptr : building);
    if (obstacle) {
        field.selectedObstacle = obstacle;
        obstacle->SelectObstacleBuilding(true);
    } else if (building) {
        TapDispatcher::CloseCampaignList();
        if (!area && !Tutorial::completed())
            Tutorial::Show(tutorial().ArrowPrefabBaracks, false);
    }
}

} // namespace

void TapDispatcher::OnCreate() {
    CameraController::ScreenClicked.Subscribe(this, &TapDispatcher::ScreenClicked);
}

void TapDispatcher::ScreenClicked(Vec2 pointer) {
    const std::vector<Ref<Object>> hits = Interface::Raycast(pointer);
    const Vec2 point = CameraController::instanse()->CameraScreenPositionToWorldPosition(pointer);

    if (OpenScreens::IsOpen(Screen::main)) {
        hits.empty() ? TapWorld(point) : TapInterface(hits);
    } else if (OpenScreens::AnyOpen({Screen::battle, Screen::pveAttack})) {
        if (hits.empty())
            homeEvents.battlefieldTapped.Raise(point);
    } else if (OpenScreens::AnyOpen({Screen::warLayout, Screen::scout})) {
        const Ref<Building> building = hits.empty() ? BuildingUnder(*BuildGrid::instanse(), point) : nullptr;
        Select(building);
        if (building && OpenScreens::IsOpen(Screen::warLayout))
            CloseCampaignList();
    }
}

void TapDispatcher::CloseCampaignList() {
    if (Data::isPVEAttack || Settings::GetInt(Tutorial::Key::pveAttack) != 1)
        return;
    homeEvents.campaignDropped.Raise();
    UI_Main::instanse()->RestoreDefenseButton();
}

} // namespace Velmor::Tarrowind
