/*
 * Sees a building through from positioning to the server's answer. Confirm checks and charges it,
 * queues an order and sends the request before the server has agreed; BuildAnswered takes the
 * orders off in the same sequence and undoes a refused one. While the war layout is open, its
 * editor is told of each step instead, and nothing is checked, charged or manned. A confirmed wall
 * leads straight to placing the next one, so a row can be built by confirming repeatedly.
 */
#include "game/screens/store/UI_Build.h"

#include "data/BuildingKinds.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/Player.h"
#include "game/common/Price.h"
#include "game/common/Send.h"
#include "game/common/SoundManager.h"
#include "game/common/Tutorial.h"
#include "game/screens/home/HomeEvents.h"
#include "game/screens/store/Allowance.h"
#include "game/screens/store/UI_Shop.h"
#include "game/world/OpenScreens.h"
#include "game/world/building/Building.h"
#include "game/world/camera/CameraController.h"
#include "game/world/campaign/CampaignGrid.h"
#include "game/world/grid/BuildGrid.h"
#include "game/world/overlay/WorldOverlay.h"
#include "game/world/walkers/AStarPathfinder.h"
#include "game/world/walkers/Builder.h"
#include "game/world/walkers/BuilderManager.h"
#include "platform/Device.h"
#include "protocol/BaseMessages.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_Build);

namespace {

using Data::BuildingID;

// Null outside the war layout screen even when an editor is registered, so callers can use the
// result as the test for which mode they are in.
Ref<LayoutEditor> OpenEditor() {
    return OpenScreens::IsOpen(Screen::warLayout) ? UI_Build::editor : nullptr;
}

Amounts PlacingPrice(const Building& building) {
    const auto& rows = Player::instanse()->initializationData->serverBuildings;
    const int index = building.serverIndex;
    // A building without a row in the server's table has an index outside it and gets the default
    // amounts.
    return index >= 0 && index < std::ssize(rows) ? PriceOf(*rows[index]) : Amounts();
}

void Charge(Building& building) {
    Player& player = *Player::instanse();
    // The price is kept on the building as well, and the reference points at that copy. The
    // player's amounts drop at once, ahead of the answer.
    const Amounts& price = building.placeCost = PlacingPrice(building);
    player.SetGold(player.gold() - price.gold);
    player.SetPower(player.power() - price.power);
    player.SetWood(player.wood() - price.wood);
    player.data->gems -= price.gems;
}

// Built from the last sync, so a wall confirmed since then is not in this list.
std::vector<Footprint> SyncedWalls() {
    std::vector<Footprint> walls;
    for (const auto& record : Player::instanse()->data->buildings) {
        if (record->id != BuildingID::wall)
            continue;
        const Vec2i cell = Building::GetBuildingPosition(*record);
        walls.push_back({cell.x, cell.y, record->columns, record->rows});
    }
    return walls;
}

} // namespace

void UI_Build::Describe(Fields& fields) {
    fields.Add(FIELDS(_elements, buttonConfirm, buttonCancel, _offset, _distanceBetween));
    fields.Action("Confirm", this, &UI_Build::Confirm);
    fields.Action("Cancel", this, &UI_Build::Cancel);
}

void UI_Build::OnCreate() {
    _instance = this;
    SetStatus(false);
    // The confirm button follows the grid's verdict while the building is moved about.
    Building::events.placeTested.Subscribe(this, [this](bool free) { buttonConfirm->SetInteractable(free); });
    Building::events.placingEnded.Subscribe(this, [this] { SetStatus(false); });
    homeEvents.leaving.Subscribe(this, &UI_Build::Cancel);
    Player::Answered<Answer::Build>().Subscribe(this,
                                                [this](const Answer::Build& answer) { BuildAnswered(answer.status); });
}

void UI_Build::SetStatus(bool status) {
    _elements->SetActive(status);
}

void UI_Build::LateUpdate() {
    const auto& building = Building::buildInstanse;
    // With the default offsets, a building three columns wide has its buttons anchored at its
    // centre plus (2, 3), so a wider building pushes them further along the second axis.
    if (building && CameraController::instanse()->isPlacingBuilding)
        WorldOverlay::Anchor(*_elements, building->center() + _offset + Vec2(_distanceBetween, building->columns()));
}

void UI_Build::Confirm() {
    // This copy keeps hold of the confirmed building, as the wall step below can start placing
    // another one.
    const Ref<Building> building = Building::buildInstanse;
    if (!building || !building->CanBePlaced())
        return;

    Order order{building, nullptr};
    const auto warLayout = OpenEditor();
    if (!warLayout) {
        // The placing may have begun with more in the purse than there is now, so price and limit
        // are looked at again before anything is taken.
        if (!CheckLimit(*building))
            return Cancel();
        if (building->id == BuildingID::workercabin) {
            BuilderManager::instanse()->addBuilder();
            // The builder just added is the last in the list. The order remembers it so that a
            // refused cabin loses its builder too.
            order.builder = BuilderManager::instanse()->currentBuilders.back();
        }
        Charge(*building);
    }

    const Footprint place = building->footprint();
    const bool isWall = building->id == BuildingID::wall;
    if (!isWall) {
        // Another kind of building ends the run of walls, so the next wall starts a new chain.
        _walls.Reset();
        // Walkers must go around the building from now on, without waiting for the answer.
        // Buildings in a campaign area do not touch the base's path finder.
        if (BlocksWalkers(building->id) && !building->campaignGrid)
            BuildGrid::instanse()->pathFinder().setBlockedCells(place.first(), place.rows, place.columns);
    }

    // Queued before sending, so that the answer finds its order at the front. Exactly one order
    // per request keeps the two in step.
    _unanswered.push_back(order);
    SendBuild(*building);
    if (warLayout)
        warLayout->PlacingConfirmed();
    building->BuildForFirstTimeStarted();
    // This comes after the current wall is finished with, since it may begin placing the next.
    if (isWall)
        CheckeWall(place.first());
    else
        SoundManager::PlaySound(SoundType::UpgradeStart);
    if (isTutorialBuild)
        tutorial().BuildComplete.Raise();
}

// Also runs when the player leaves home and when Confirm finds the building unaffordable. The
// editor is told even if no building was being placed.
void UI_Build::Cancel() {
    if (const Ref<Building> building = Building::buildInstanse)
        building->RemovedFromGrid();
    if (const auto warLayout = OpenEditor())
        warLayout->PlacingCancelled();
}

bool UI_Build::CheckLimit(const Building& building) {
    const auto allowance = Allowance::Of(building.id);
    return Player::instanse()->CanAfford(PlacingPrice(building)) && (!allowance.limit || allowance.hasRoom());
}

void UI_Build::SendBuild(Building& building) {
    const auto& area = building.campaignGrid;
    SoundManager::PlaySound(SoundType::BuildingPlace);
    building.MarkChanged();
    Send(Request::Build{.device = Platform::Device::UniqueId(),
                        .kind = building.id,
                        .x = building.currentX(),
                        .y = building.currentY(),
                        .level = area && building.id == BuildingID::powerplant ? 1 : building.level(),
                        .layout = OpenEditor() ? Layout::war : Layout::home,
                        .placingID = editor ? editor->placingID : 0,
                        .campaign = static_cast<bool>(area),
                        .campaignID = area ? area->id : -1});
}

void UI_Build::BuildAnswered(int status) {
    if (_unanswered.empty())
        return;
    // The order is removed whatever the status, or later answers would be matched to the wrong
    // building. One whose building has since gone needs no undoing.
    const auto [building, builder] = _unanswered.front();
    _unanswered.pop_front();
    if (status == Answer::success || !building)
        return;

    Destroy(building);
    Destroy(builder);
    // The refused building had blocked cells for walkers, so the path grid is set up again.
    BuildGrid::instanse()->InitializeAStarGrid();
    // The sync gives the player back what the building cost.
    Player::instanse()->RushSyncRequest();
}

void UI_Build::CheckeWall(Vec2i wall) {
    const auto warLayout = OpenEditor();
    // In the editor the supply is the walls not yet placed; at home it is the room left under the
    // limit. When it runs out the chain simply stops.
    if (warLayout ? !warLayout->HasWallToPlace() : !Allowance::Of(BuildingID::wall).hasRoom())
        return;

    const auto isFree = [](const Footprint& place) { return BuildGrid::instanse()->CanPlace(place); };
    PlaceWall(_walls.Continue(wall, SyncedWalls(), isFree));
}

void UI_Build::PlaceWall(Vec2i cell) {
    if (const auto warLayout = OpenEditor())
        warLayout->PlaceWall(cell);
    else
        UI_Shop::instanse()->PlaceBuilding(BuildingID::wall, cell, 1);
}

} // namespace Velmor::Tarrowind
