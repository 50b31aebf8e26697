#pragma once

#include "engine/scene/Template.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class Building;
struct UpgradeCheck;

/// The dialog that prices the next level of a building, says what stands in its way, and starts it.
class UI_BuildingUpgrade final : public Component {
public:
    static Ref<UI_BuildingUpgrade> instanse() { return _instance; }

    bool isActive() const { return _active; }
    /// For the selected building.
    void Open();
    void Close();
    /// Without the click.
    void Close2();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;

    void ShowDetails(const Data::Building& record);
    void ShowObstacles(const UpgradeCheck& check);
    void AssignUpgradeButton();
    void AssignErrorSound();
    void ClearBuildings();
    void Upgrade();
    void PlayErrorSound();

    static inline Ref<UI_BuildingUpgrade> _instance;

    Ref<Object> _elements;
    Ref<Object> _maxLevelPanel;
    Ref<Object> _detailsPanel;
    Ref<Text> _titleLevel;
    Ref<Text> _titleBuilding;
    Ref<Image> _icon;
    const Sprite* _defaultIcon = nullptr;
    /// Gold, power, wood and gems.
    std::vector<Ref<Text>> _prices;
    Ref<Text> _reqTime;
    Ref<Button> _upgradeButton;
    /// Ready, and refused.
    std::vector<const Sprite*> _upgradeSprite;
    Ref<Object> _requiredBuildingPanel;
    Ref<Object> _requiredBuildingGrid;
    Template _requiredBuilding;
    Ref<Object> _townHallRequiredPanel;
    Ref<Text> _townHallRequiredText;

    bool _active = false;
    bool _allowed = false;
    /// The next level.
    std::shared_ptr<Data::ServerBuilding> _serverBuilding;
    Ref<Building> _selectedInstanse;
    Task _pulse;
};

} // namespace Velmor::Tarrowind
