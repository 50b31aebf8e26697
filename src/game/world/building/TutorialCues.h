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
    /// The building that the arrow, while it is shown, points at, if a tap at this point in the world is on the arrow,
    /// just below its tip, or on the building as it is drawn. A tall building's roof stands over the ground of what is
    /// behind it, and so may the arrow's tip; yet the tap means the building that the arrow points at.
    static Building* PointedBuildingTappedAt(Vec2 point);

private:
    void ShowArrowIfAsked();
    void ReportCommandCenter();

    bool _cclvl3Once = false;
};

} // namespace Velmor::Tarrowind
