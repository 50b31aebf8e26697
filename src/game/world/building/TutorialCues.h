#pragma once

#include "game/world/building/BuildingPart.h"

namespace Velmor::Tarrowind {

/// What a camp, a barracks or the command center has to do with the tutorial: the arrow over it, and the steps that
/// wait for its level.
class TutorialCues final : public BuildingPart {
public:
    void Placed();
    /// Once a frame.
    void Refresh();

    /// The building that the tutorial's arrow stands over, if it stands over one.
    static const Building* BuildingUnder(const Object& arrow);

private:
    void ShowArrowIfAsked();
    void ReportCommandCenter();

    bool _cclvl3Once = false;
};

} // namespace Velmor::Tarrowind
