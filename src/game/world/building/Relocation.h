#pragma once

#include "game/world/building/BuildingPart.h"

namespace Velmor::Tarrowind {

/// The move of a building to another cell: the drag, the request, and the way back if it cannot stay there.
class Relocation final : public BuildingPart {
public:
    bool waitingReplaceResponse() const { return _waitingReplaceResponse; }
    /// Whether it stands anywhere but on its saved cell.
    bool displaced() const;
    /// Makes the present cell the saved one.
    void Remember();

    void StartMovingOnGrid();
    /// Follows a pointer that has moved between these two points of the world.
    void UpdateGridPosition(Vec2 basePosition, Vec2 currentPosition);
    void SetBaseColor();
    /// Asks the server for the move. Where the building cannot stand, it stays there or, with `resetIfNot`, goes back.
    void SaveLocation(bool resetIfNot);
    /// With the cell that the server has accepted, or none.
    void Answered(std::optional<Vec2i> cell);

private:
    void TellWalkers();

    Vec2i _dragStart{0};
    Vec2i _original{0};
    bool _waitingReplaceResponse = false;
};

} // namespace Velmor::Tarrowind
