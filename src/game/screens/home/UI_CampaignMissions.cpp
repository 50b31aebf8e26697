/*
 * Shows how far the missions of a campaign area have got. Choosing an area opens the panel, which
 * counts the buildings standing there against the targets in the `missions` table, adds a row for
 * each mission, and writes the results into the area's flags. The count is made once for each
 * opening and does not follow later changes. The banner and the main menu items give way while the
 * panel is shown and are asked back when it closes.
 */
#include "game/screens/home/UI_CampaignMissions.h"

#include "ads/Corvanta.h"
#include "data/BuildingKinds.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/Player.h"
#include "game/common/Tutorial.h"
#include "game/screens/home/HomeEvents.h"
#include "game/screens/home/UI_MissionItem.h"
#include "game/world/building/Building.h"
#include "game/world/campaign/CampaignGrid.h"
#include "game/world/campaign/CampaignManager.h"

#include <fmt/format.h>

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_CampaignMissions);

namespace {

using Targets = Data::CampaignMissions;
using enum Data::BuildingID;

// One row of the table. The member pointers name the target to read and the flag to write, so a
// single loop can handle every mission.
struct Mission {
    enum Goal { clear, build };

    std::string_view title;
    Goal goal;
    /// `obstacle` stands for all three sizes.
    Data::BuildingID kind;
    int32_t Targets::*total;
    // Null if the area keeps no flag of its own for this mission, which then counts only towards
    // `allMissionsCompleted`.
    bool CampaignGrid::*completeFlag = nullptr;

    // Clearing counts what is gone: with a total of 10 and 4 still standing, 6 are done. Building
    // counts what stands, which can be more than the target.
    int DoneOn(const CampaignGrid& area) const {
        const auto standing = static_cast<int>(std::ranges::count_if(area.buildings, [this](const auto& building) {
            return kind == obstacle ? IsObstacle(building->id) : building->id == kind;
        }));
        return goal == clear ? area.campaignMissions.*total - standing : standing;
    }
};

// The order must match `_icons`, as each row takes the icon at its own index. A new mission needs
// an icon in the same place.
constexpr Mission missions[] = {
    {"Clear All Glooms", Mission::clear, obstacle, &Targets::totalGlooms, &CampaignGrid::gloomsCleared},
    {"Clear All Gloomfiends", Mission::clear, gloomfiendhouse, &Targets::totalGloomBuildings,
     &CampaignGrid::gloomfiendsKilled},
    {"Repopulate\nBuild Apartments", Mission::build, apartment, &Targets::appartmentsRequired},
    {"Reforestation\nPlant Trees", Mission::build, decore_tree, &Targets::treesRequired},
    {"Refurnish:\nBuild Decorations", Mission::build, decoration, &Targets::decoreRequired},
    {"Provide Power\nBuild Power Plant", Mission::build, powerplant, &Targets::powerPlantRequired,
     &CampaignGrid::powerPlantInstalled},
};

constexpr std::string_view defenseButton = "Button_PVE_Defense";
constexpr int defenseFromLevel = 3;

} // namespace

void UI_CampaignMissions::Describe(Fields& fields) {
    fields.Add(FIELDS(_elements, _missionItem, _listContent, _overallCheck, _overallProgressbar, _overallProgressText));
    fields.Add(FIELDS(_attackButton, _completeCheck, _notcompleteCheck, _icons, _mainMenuItemsToDisable));
    fields.Action("Close", [this] { SetStatus(false); });
    fields.Action("Attack", [] { attackClicked.Raise(); });
}

void UI_CampaignMissions::OnCreate() {
    instance = this;
    _elements->SetActive(false);
    homeEvents.campaignChosen.Subscribe(this, [this](int number) { SetStatus(true, number); });
    homeEvents.campaignDropped.Subscribe(this, [this] { SetStatus(false); });
    homeEvents.closeMissions.Subscribe(this, [this] { SetStatus(false); });
}

void UI_CampaignMissions::SetStatus(bool status, int campaignId) {
    const auto area = status ? CampaignManager::Instance()->Area(campaignId) : nullptr;
    // A number without an area leaves the panel, the menu and the banner untouched. Closing needs
    // no area.
    if (!Tutorial::completed() || (status && !area))
        return;

    if (status)
        Corvanta::hideBanner();
    else
        Corvanta::ShowBanner(Corvanta::Placeholders::GamePlay);
    _elements->SetActive(status);
    ShowMainMenuItems(!status);
    // `ShowMissions` picks its icons by the size of `_rows`, so it has to start from an empty
    // list.
    DestroyAll(_rows);
    if (area)
        ShowMissions(*area);
}

void UI_CampaignMissions::ShowMainMenuItems(bool shown) {
    // Below level 3 the defense button is passed over in both directions, so closing the panel
    // does not bring it out early.
    for (const auto& item : _mainMenuItemsToDisable)
        if (item->name() != defenseButton || Player::instanse()->commandcenterLevel() >= defenseFromLevel)
            item->SetActive(shown);
}

void UI_CampaignMissions::ShowMissions(CampaignGrid& area) {
    area.allMissionsCompleted = true;
    float sum = 0;
    for (const Mission& mission : missions) {
        const int total = area.campaignMissions.*mission.total;
        const int done = mission.DoneOn(area);
        const bool complete = done >= total;
        // A target of 0 counts as fully done, which also avoids dividing by 0.
        const float fraction = total == 0 ? 1 : static_cast<float>(done) / static_cast<float>(total);
        sum += fraction;
        area.allMissionsCompleted &= complete;
        if (mission.completeFlag)
            area.*mission.completeFlag = complete;

        const Sprite* icon = _icons.at(_rows.size());
        const auto row = _rows.emplace_back(_missionItem.Instantiate(_listContent))->Get<UI_MissionItem>();
        row->SetProgressBar(Check(complete), icon, fraction, mission.title, fmt::format("{}/{}", done, total));
    }
    // Read after the loop, which has just brought this flag up to date.
    _attackButton->SetInteractable(!area.gloomfiendsKilled);
    // Missions weigh the same whatever their size: three of the six done and three untouched make
    // 50%.
    UpdateOverallProgress(sum / std::size(missions));
}

void UI_CampaignMissions::UpdateOverallProgress(float progress) {
    _overallCheck->SetSprite(Check(progress >= 1));
    // The cast cuts off the fraction, so 0.996 reads 99% and not 100%.
    _overallProgressText->SetText(fmt::format("{}%", static_cast<int>(progress * 100)));
    _overallProgressbar->SetFill(progress);
}

} // namespace Velmor::Tarrowind
