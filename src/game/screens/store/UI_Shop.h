#pragma once

#include "engine/scene/Template.h"
#include "game/common/Prelude.h"

namespace Engine {
class ScrollList;
}

namespace Velmor::Tarrowind {

class CampaignGrid;
class UI_Animator;
class UI_Building;
class UI_GemPack;
class UI_ResourcePack;

/// Where the player picks a new building, or buys resources and shields.
class UI_Shop final : public Component {
public:
    enum class Tab { buildings, decorations, resources, offers };

    static Ref<UI_Shop> instanse() { return _instance; }

    /// The items of the first two tabs. Each opening enables them anew.
    std::vector<Ref<UI_Building>> ui_buildings;

    bool isActive() const { return _active; }
    void SetStatus(bool status);
    /// Closes it and shows the main screen.
    void Leave();
    void CloseShop();

    void BuildingsTabClick(Tab tab);
    /// Scrolls an item of the open tab into view.
    void SnapTo(const UI_Building& item);
    bool IsBuildingInShop(Data::BuildingID id) const;
    /// Turns the gem offers on or off.
    void SetProductsStatus(bool status);

    /// Hands a new building to the placement bar, at home or on an area, and without a cell at the best free place.
    /// False, with nothing changed, if the kind is unknown or the player cannot pay.
    bool PlaceBuilding(Data::BuildingID id, std::optional<Vec2i> cell, int level, Ref<CampaignGrid> area = nullptr);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Start() override;

    void SetupButtons();
    void ShowStock();
    void InitializeItems();

    static inline Ref<UI_Shop> _instance;

    Ref<UI_Animator> _elements;
    Ref<Text> _headingText;
    /// In the order of `ResourceKind`.
    std::vector<Ref<Text>> _resourceTexts;
    /// In the order of `Tab`.
    std::vector<Ref<Button>> _allTabButtons;
    std::vector<Ref<Object>> _allTab;
    std::vector<Ref<ScrollList>> _allGrids;
    std::vector<Ref<Object>> _shopLockPanels;
    std::vector<Ref<UI_ResourcePack>> _allresources;
    std::vector<Ref<UI_GemPack>> _allGemsProducts;
    Template _buildingPrefab;
    /// Each repeat of an ornament is its next variant.
    std::vector<Data::BuildingID> _buildingsAvailable;
    bool _active = false;
};

} // namespace Velmor::Tarrowind
