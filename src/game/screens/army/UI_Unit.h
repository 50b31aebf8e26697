#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// The training tab's item for one kind of unit.
class UI_Unit final : public Component {
public:
    Data::UnitID id{};

    void Initialize(const Data::ServerUnit& unit);
    void Sync();
    /// What the ready units of its kind take up in the camps.
    int armyHousing() const { return _armyCount * _housingUnit; }

    void Describe(Fields& fields) override;

private:
    void Clicked();
    void Info();

    Ref<Button> _button;
    Ref<Button> _buttonInfo;
    Ref<Image> _icon;
    Ref<Object> _lock;
    Ref<Text> _titleText;
    Ref<Text> _countText;
    Ref<Text> _housingText;
    Ref<Text> _levelNoText;

    int _armyCount = 0;
    int _housingUnit = 1;
};

} // namespace Velmor::Tarrowind
