#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// Gives every tap of the game scene its meaning, by the screen that is shown.
class TapDispatcher final : public Component {
public:
    /// Drops the choice of a campaign area, unless an attack on it or its tutorial is under way.
    static void CloseCampaignList();

private:
    void OnCreate() override;

    void ScreenClicked(Vec2 pointer);
};

} // namespace Velmor::Tarrowind
