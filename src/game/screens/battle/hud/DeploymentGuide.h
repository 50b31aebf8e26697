#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

class BattleStage;

/// The fingers that lead a new player through the first raid: one on the deploy bar, then three on open ground.
class DeploymentGuide final : public Component {
public:
    // Outside the tutorial these do nothing.
    void Begin(const BattleStage& stage, Ref<Object> firstButton);
    void UnitSelected();
    void tutorialTaped();

    /// Hides the fingers and lets the camera go, however far the player has followed them.
    void End();

    void Describe(Fields& fields) override;

private:
    void Start() override;
    void LateUpdate() override;

    void HideFingers();

    Ref<Object> _selectUnitFinger;
    /// Where on the first button the finger taps, in fractions of its box: high enough that the hand below its tip
    /// stays on the screen.
    Vec2 _selectSpot{0.5f};
    std::vector<Ref<Object>> _placeUnitFingers;

    Ref<Object> _firstButton;
    /// In the world, one for each finger.
    std::vector<Vec2> _spots;
    size_t _tutorialsteps = 0;
};

} // namespace Velmor::Tarrowind
