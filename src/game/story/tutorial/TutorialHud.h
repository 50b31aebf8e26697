#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// The parts of the main screen that the tutorial takes away and gives back.
class TutorialHud final : public Component {
public:
    Ref<Object> GameplayPanel;
    Ref<Button> StoreButton;
    Ref<Object> StoreArrow;
    Ref<Object> BattleButton;
    Ref<Object> DefenceButton;

    /// The defence button comes back only if the command center is high enough.
    void ToggleButtons(bool state);
    /// Shows a button with a flourish.
    void Present(Object& button);

    void Describe(Fields& fields) override;

private:
    std::vector<Ref<Object>> _ObjectsToDisable;
};

} // namespace Velmor::Tarrowind
