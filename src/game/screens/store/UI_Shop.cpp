/*
 * Runs the shop window: it creates the building items once at the start, fills the window anew at
 * each opening, switches between the tabs and hands a chosen building over to be placed. Opening
 * comes in through a home event and hides the ad banner, which closing brings back. Resource packs
 * and gem offers are refreshed when their own tab is opened, not with the window. Other classes
 * reach the shop through the static instance, which is set on creation.
 */
#include "game/screens/store/UI_Shop.h"

#include "ads/Corvanta.h"
#include "data/BuildingKinds.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "game/common/MessageBox.h"
#include "game/common/Player.h"
#include "game/common/Price.h"
#include "game/common/SoundManager.h"
#include "game/common/Tutorial.h"
#include "game/common/UI_Animator.h"
#include "game/screens/home/HomeEvents.h"
#include "game/screens/home/UI_Main.h"
#include "game/screens/store/UI_Build.h"
#include "game/screens/store/UI_Building.h"
#include "game/screens/store/UI_GemPack.h"
#include "game/screens/store/UI_ResourcePack.h"
#include "game/world/building/Building.h"
#include "game/world/building/BuildingPrefab.h"
#include "game/world/grid/IsoGrid.h"
#include "protocol/AccountMessages.h"

#include <fmt/format.h>

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_Shop);

namespace {

constexpr std::array headings{"Buildings", "Decorations", "Resources", "Offers"};

} // namespace

void UI_Shop::Describe(Fields& fields) {
    fields.Add(FIELDS(_elements, _headingText, _resourceTexts, _allTabButtons, _allTab, _allGrids, _shopLockPanels));
    fields.Add(FIELDS(_allresources, _allGemsProducts, _buildingPrefab, _buildingsAvailable));
    fields.Action("CloseShop", this, &UI_Shop::CloseShop);
}

void UI_Shop::OnCreate() {
    _instance = this;
    SetActive(_elements, false);
    for (size_t i = 0; i < _allTabButtons.size(); ++i)
        _allTabButtons[i]->onClick.Subscribe(this, [this, i] { BuildingsTabClick(static_cast<Tab>(i)); });

    homeEvents.openShop.Subscribe(this, [this] { SetStatus(true); });
    // Shields and gems are bought without leaving the shop.
    Player::events.headerChanged.Subscribe(this, &UI_Shop::ShowStock);
    // The answer travels back through the reference parameter, so whoever raises the event reads
    // its own variable afterwards.
    homeEvents.isBuildingInShop.Subscribe(this, [this](Data::BuildingID id, bool& is) { is = IsBuildingInShop(id); });
    Player::Answered<Answer::BuyResource>().Subscribe(this, [](const Answer::BuyResource& answer) {
        if (answer.status == Answer::success)
            MessageBox::Notice("Resources has been added.", "ok");
    });
}

void UI_Shop::Start() {
    // Counts how often each ornament has come up so far. A new key starts at 0 and is raised
    // before use, so an ornament listed three times gets the levels 1, 2 and 3, and names ending
    // in _1, _2 and _3.
    std::map<Data::BuildingID, int> variants;
    for (const Data::BuildingID id : _buildingsAvailable) {
        const bool ornament = IsOrnament(id);
        // Ornaments go under the second grid and everything else under the first, matching the
        // first two tabs.
        const auto item = _buildingPrefab.Instantiate<UI_Building>(&_allGrids.at(ornament ? 1 : 0)->object());
        item->id = id;
        item->level = ornament ? ++variants[id] : 1;
        item->object().SetName(ornament ? fmt::format("{}_{}", NameOf(id), item->level) : NameOf(id));
        ui_buildings.push_back(item);
    }
}

void UI_Shop::SetStatus(bool status) {
    _active = status;
    if (!status) {
        Corvanta::ShowBanner(Corvanta::Placeholders::GamePlay);
        _elements->Close();
        return;
    }
    Corvanta::hideBanner();
    SetupButtons();
    // Each opening begins at the buildings, whichever tab was open last.
    BuildingsTabClick(Tab::buildings);
    ShowStock();
    InitializeItems();
    _elements->Open();
}

void UI_Shop::Leave() {
    SetStatus(false);
    UI_Main::instanse()->SetStatus(true);
}

void UI_Shop::CloseShop() {
    SoundManager::PlaySound(SoundType::UIClick);
    Leave();
}

void UI_Shop::SetupButtons() {
    // The lock panels show for any value of the setting other than 1.
    for (const auto& panel : _shopLockPanels)
        panel->SetActive(Settings::GetInt(Tutorial::Key::pvp) != 1);
}

void UI_Shop::ShowStock() {
    const Amounts stock = Player::instanse()->resources();
    for (size_t i = 0; i < _resourceTexts.size(); ++i)
        _resourceTexts[i]->SetText(std::to_string(stock[static_cast<ResourceKind>(i)]));
}

void UI_Shop::InitializeItems() {
    const auto& buildings = Player::instanse()->data->buildings;
    // Each building under construction takes up one worker cabin. Three cabins with two
    // constructions leave a worker free; with three constructions there is none, since the
    // comparison is strict.
    const bool haveWorker = std::ranges::count(buildings, Data::BuildingID::workercabin, &Data::Building::id) >
                            std::ranges::count(buildings, true, &Data::Building::isConstructing);
    for (const auto& item : ui_buildings)
        item->Initialize(haveWorker);
}

void UI_Shop::BuildingsTabClick(Tab tab) {
    // The packs depend on the current stock, so their amounts and prices are worked out at each
    // visit to the tab.
    if (tab == Tab::resources)
        for (const auto& pack : _allresources)
            pack->Initialize();
    // One call would already switch on all the offers, but each offer has to fill in its own
    // texts.
    if (tab == Tab::offers)
        for (const auto& offer : _allGemsProducts)
            offer->SetStatus(true);

    const auto open = static_cast<size_t>(tab);
    _headingText->SetTranslated(headings[open]);
    for (size_t i = 0; i < _allTab.size(); ++i) {
        _allTab[i]->SetActive(false);
        // The button of the open tab cannot be tapped again. Its panel is shown only after the
        // loop, which hides every panel, including the one wanted.
        _allTabButtons.at(i)->SetInteractable(i != open);
        _allTabButtons.at(i)->SetSelected(i == open);
    }
    _allTab.at(open)->SetActive(true);
}

void UI_Shop::SnapTo(const UI_Building& item) {
    // The item must sit somewhere beneath a scroll list, which is found by walking up its parents.
    item.object().GetInParents<ScrollList>()->CenterOn(*item.object().Get<Widget>());
}

bool UI_Shop::IsBuildingInShop(Data::BuildingID id) const {
    return std::ranges::find(_buildingsAvailable, id) != _buildingsAvailable.end();
}

void UI_Shop::SetProductsStatus(bool status) {
    // This sets the buttons directly. Calling the offer's own `SetStatus` here would come straight
    // back to this method and never end.
    for (const auto& offer : _allGemsProducts)
        offer->button().SetInteractable(status);
}

bool UI_Shop::PlaceBuilding(Data::BuildingID id, std::optional<Vec2i> cell, int level, Ref<CampaignGrid> area) {
    const Player& player = *Player::instanse();
    const auto prefab = GetBuildingPrefab(id);
    // Both refusals come before anything is changed, so the shop stays open. The test for a
    // missing prefab must stay first, because the price is read through it.
    if (!prefab || !player.CanAfford(PriceOf(*prefab->server)))
        return false;

    Leave();
    const auto building = prefab->Instantiate(std::move(area));
    const auto& rows = player.initializationData->serverBuildings;
    // The index is the distance of the prefab's row from the start of the table, so the third row
    // gives 2.
    building->serverIndex = static_cast<int>(std::ranges::find(rows, prefab->server) - rows.begin());
    // Any other kind stays at level 0 until the server has built it.
    if (IsOrnament(id))
        building->data()->level = level;
    // Comes after the level is set, so that the check meets an ornament with its chosen variant.
    building->CheckLevel();

    // A negative coordinate counts as no cell: (-1, 5) is replaced by the best place. The empty
    // case is tested first, as the coordinates cannot be read without a cell.
    if (!cell || cell->x < 0 || cell->y < 0)
        cell = building->grid().GetBestBuildingPlace(building->rows(), building->columns());
    building->BeginPlacing(cell->x, cell->y);
    UI_Build::instanse()->SetStatus(true);
    return true;
}

} // namespace Velmor::Tarrowind
