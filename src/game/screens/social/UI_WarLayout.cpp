/*
 * Turns the home grid into an editor for war positions. Showing the screen clears the grid, lists
 * the buildings without a war cell as rows and stands the others in their cells; each later sync
 * refreshes the actors. Picking a row creates an actor and passes control to `UI_Build`, which
 * reports back through the `LayoutEditor` overrides. `_placingItem` is the link between the two:
 * confirming destroys that row, and cancelling shows it again.
 */
#include "game/screens/social/UI_WarLayout.h"

#include "engine/scene/Fields.h"
#include "game/common/Player.h"
#include "game/common/SoundManager.h"
#include "game/screens/battle/stage/HomeGround.h"
#include "game/screens/home/UI_Main.h"
#include "game/screens/social/parts/RowList.h"
#include "game/screens/social/war/UI_WarLayoutBuilding.h"
#include "game/screens/store/UI_Build.h"
#include "game/world/OpenScreens.h"
#include "game/world/building/Building.h"
#include "game/world/building/BuildingPrefab.h"
#include "game/world/grid/BuildGrid.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_WarLayout);

namespace {

// One negative coordinate is enough to count as unplaced: (0, 5) is a war cell and (-1, 5) is not.
bool HasWarCell(const Data::Building& record) {
    return record.warX >= 0 && record.warY >= 0;
}

/// Gives a building that has a war cell its actor, unless it has one, and the actor its newest record.
void Stand(const std::shared_ptr<Data::Building>& record) {
    const Vec2i cell(record->warX, record->warY);
    if (const Ref<Building> actor = BuildGrid::instanse()->Identify(*record, cell))
        actor->SetData(record);
    else if (const auto prefab = GetBuildingPrefab(record->id))
        prefab->Place(record, cell);
}

} // namespace

void UI_WarLayout::Describe(Fields& fields) {
    fields.Add(FIELDS(_elements, _buildingItems));
    fields.Action("Back", this, &UI_WarLayout::Back);
}

void UI_WarLayout::OnCreate() {
    _instance = this;
    UI_Build::editor = this;
    OpenScreens::Watch(Screen::warLayout, this, _active);
    _elements->SetActive(false);
    Player::events.warLayoutSynced.Subscribe(this, [this](bool& taken) {
        // Written back to whoever raised the event, which learns from it whether this screen took
        // the sync.
        taken = _active;
        if (_active)
            DataSynced();
    });
}

void UI_WarLayout::SetStatus(bool status) {
    _active = status;
    placingID = 0;
    if (status) {
        UI_Main::instanse()->SetStatus(false);
        // Stands what is already known, so the player need not wait for the sync requested below
        // to see the layout.
        PlaceBuildings();
        Player::instanse()->RushSyncRequest();
    }
    _elements->SetActive(status);
}

void UI_WarLayout::PlaceBuildings() {
    _buildingItems->Clear();
    HomeGround::Vacate();
    // The grid is emptied before `DataSynced`, because `Stand` reuses an actor that the grid
    // already identifies as the record's.
    BuildGrid::instanse()->Clear();
    for (const auto& record : Player::instanse()->data->buildings)
        if (!HasWarCell(*record))
            _buildingItems->Add<UI_WarLayoutBuilding>().Initialized(*record);
    DataSynced();
}

void UI_WarLayout::DataSynced() {
    for (const auto& record : Player::instanse()->data->buildings)
        if (HasWarCell(*record))
            Stand(record);
    BuildGrid::instanse()->RefreshBuildings();
}

void UI_WarLayout::Back() {
    SoundManager::PlaySound(SoundType::UIClick);
    // An unfinished placement is called off first, while its row still exists for
    // `PlacingCancelled` to show and before the home base returns to the grid.
    UI_Build::instanse()->Cancel();
    _buildingItems->Clear();
    HomeGround::Return();
    UI_Main::instanse()->SetStatus(true);
    SetStatus(false);
}

void UI_WarLayout::BeginPlacing(UI_WarLayoutBuilding& row) {
    if (_placingItem)
        UI_Build::instanse()->Cancel();

    const auto& records = Player::instanse()->data->buildings;
    // The record is looked up afresh by its database id. If it or its prefab is missing, nothing
    // is placed and the row stays in the strip.
    const auto record = std::ranges::find(records, row.id(), &Data::Building::databaseID);
    const auto prefab = record != records.end() ? GetBuildingPrefab((*record)->id) : std::nullopt;
    if (!prefab)
        return;

    // A cell the row already prefers is kept, such as the one `PlaceWall` sets; the grid is asked
    // for a place only when there is none.
    if (row.preferedX < 0 || row.preferedY < 0)
        row.Prefer(BuildGrid::instanse()->GetBestBuildingPlace(prefab->server->rows, prefab->server->columns));
    const Ref<Building> actor = prefab->Instantiate();
    actor->SetData(*record);
    actor->BeginPlacing(row.preferedX, row.preferedY);

    placingID = row.id();
    _placingItem = &row;
    row.object().SetActive(false);
    UI_Build::instanse()->SetStatus(true);
}

void UI_WarLayout::PlacingConfirmed() {
    Destroy(_placingItem);
}

void UI_WarLayout::PlacingCancelled() {
    // The exchange empties the handle as it reads it, so a second cancel finds no row and does
    // nothing.
    if (const auto row = std::exchange(_placingItem, nullptr))
        SetActive(row, true);
}

// Starts placing the first wall left in the strip at the given cell, and does nothing once no wall
// is left.
void UI_WarLayout::PlaceWall(Vec2i cell) {
    if (const auto row = firstWall()) {
        row->Prefer(cell);
        BeginPlacing(*row);
    }
}

Ref<UI_WarLayoutBuilding> UI_WarLayout::firstWall() const {
    return _buildingItems->Find<UI_WarLayoutBuilding>(
        [](const UI_WarLayoutBuilding& row) { return row.globalID() == Data::BuildingID::wall; });
}

} // namespace Velmor::Tarrowind
