#pragma once

#include "game/common/Prelude.h"

namespace Velmor::Tarrowind {

/// What the placement bar needs of the war layout editor, which derives from this and sets `UI_Build::editor`.
/// The bar calls it only while `Screen::warLayout` is open.
class LayoutEditor : public Component {
public:
    /// The database id of the building that is being positioned. Every build request carries it.
    int64_t placingID = 0;

    /// The row of that building is to go.
    virtual void PlacingConfirmed() = 0;
    /// The row of that building is to show again.
    virtual void PlacingCancelled() = 0;
    /// Whether a wall still lacks its place in the layout.
    virtual bool HasWallToPlace() const = 0;
    /// Starts placing the first such wall on this cell.
    virtual void PlaceWall(Vec2i cell) = 0;
};

} // namespace Velmor::Tarrowind
