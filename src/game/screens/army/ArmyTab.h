#pragma once

#include "engine/scene/Template.h"
#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class UI_UnitsTrained;

/// The army screen's page of the units and heroes that are ready for battle, where units can also be dismissed.
class ArmyTab final : public Component {
public:
    /// From the player record as it is now; later syncs leave the page alone.
    void Fill();
    void AllowEditing(bool allowed);

    void Describe(Fields& fields) override;

private:
    void AddArmyTrainedUnitsUI();
    void AddHeroesUI();
    void EditArmyButton();
    void ConfirmArmyButton();
    void CancelArmyButton();
    void ShowEditing(bool editing);

    /// By `Data::HeroID`.
    std::vector<Ref<Object>> _HeroesToShow;
    Template _trainedPrefab;
    Ref<Object> _trainedGrid;
    Ref<Object> _editButton;
    Ref<Object> _editArmyPanel;

    std::vector<Ref<UI_UnitsTrained>> _units;
};

} // namespace Velmor::Tarrowind
