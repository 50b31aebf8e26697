#pragma once

#include "game/screens/store/LayoutEditor.h"

namespace Velmor::Tarrowind {

class RowList;
class UI_WarLayoutBuilding;

/// Borrows the home grid to let the player arrange the base that enemies meet in a war. Buildings that have no place
/// in it yet wait in a strip.
class UI_WarLayout final : public LayoutEditor {
public:
    static Ref<UI_WarLayout> instanse() { return _instance; }

    bool isActive() const { return _active; }
    /// Closing this way leaves the grid as it is; `Back` gives it back to the home base.
    void SetStatus(bool status);
    void Back();
    void DataSynced();
    /// Hands the row's building to the placement bar.
    void BeginPlacing(UI_WarLayoutBuilding& row);

    void PlacingConfirmed() override;
    void PlacingCancelled() override;
    bool HasWallToPlace() const override { return firstWall() != nullptr; }
    void PlaceWall(Vec2i cell) override;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    void PlaceBuildings();
    Ref<UI_WarLayoutBuilding> firstWall() const;

    static inline Ref<UI_WarLayout> _instance;

    Ref<Object> _elements;
    Ref<RowList> _buildingItems;
    /// Hidden while its building is being placed.
    Ref<UI_WarLayoutBuilding> _placingItem;
    bool _active = false;
};

} // namespace Velmor::Tarrowind
