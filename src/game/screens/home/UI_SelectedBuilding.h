#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// The name that floats over the selected building or obstacle.
class UI_SelectedBuilding final : public Component {
public:
    static Ref<UI_SelectedBuilding> instance() { return _instance; }

    void SetStatus(bool status);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void LateUpdate() override;

    void Show(Data::BuildingID id, int level);

    static inline Ref<UI_SelectedBuilding> _instance;

    Ref<Object> _elements;
    Ref<Object> _buildingName;
    Ref<Text> _buildingNameText;
    /// Its share of the screen's height when zoomed out.
    float _buildingNameHeight = 0.06f;

    Vec2 _anchor{0};
};

} // namespace Velmor::Tarrowind
