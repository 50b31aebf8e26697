#pragma once

#include "engine/scene/Template.h"
#include "game/common/Prelude.h"
#include "game/world/grid/Footprint.h"

namespace Engine {
class Animator;
}

namespace Velmor::Tarrowind {

class UI_Bar;
struct ObstacleKind;

/// One gloomrot of the field that only this device knows. Its object stands on the corner of its first cell.
class ObstacleBuilding final : public Component {
public:
    /// Raised by `SelectObstacleBuilding`, and with false when the selected obstacle is destroyed. The label and the
    /// option buttons follow it.
    static inline Event<const ObstacleBuilding&, bool> selectionChanged;

    /// Makes one on this cell of the home grid.
    static Ref<ObstacleBuilding> Create(const ObstacleKind& kind, Vec2i cell, int level, Object& parent);

    Data::BuildingID type = Data::BuildingID::obstacle;
    /// Chooses the look.
    int level = 1;
    int x = 0;
    int y = 0;
    int column = 1;
    int row = 1;
    /// The number in its settings key.
    int id = 0;

    Footprint footprint() const { return {x, y, column, row}; }
    const ObstacleKind& kind() const;
    /// The gold that clearing it takes.
    int price() const;
    /// Its countdown runs.
    bool clearing() const { return _clearing; }
    /// Where its bar and label stand.
    Vec2 endPosition() const;

    void AdjustUI(int look);
    void AdjustUI() { AdjustUI(level); }
    void SelectObstacleBuilding(bool isSelected);
    /// Charges the price and starts the countdown. False, and free, when that already runs: send no request then.
    bool RemoveObstacle();

    void Describe(Fields& fields) override;

private:
    void OnDestroy() override;

    Routine CountDown();

    Ref<Animator> _animator;
    Ref<Object> _selectEffect;
    Ref<Object> _clearingEffect;
    Template _clearedEffect;

    Ref<UI_Bar> _buildbar;
    bool _clearing = false;
};

} // namespace Velmor::Tarrowind
