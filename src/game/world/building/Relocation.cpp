/*
 * Moves a building at once on screen and settles the matter with the server afterwards. Two cells
 * are kept apart: `_dragStart`, where the present drag began, and `_original`, the saved one to
 * fall back on, since a drag may start from a cell that was never saved. A drag is started,
 * followed and then saved, and `_waitingReplaceResponse` holds back another request until
 * `Answered` clears it.
 */
#include "game/world/building/Relocation.h"

#include "game/common/Player.h"
#include "game/common/Send.h"
#include "game/common/Tutorial.h"
#include "game/world/OpenScreens.h"
#include "game/world/actors/Hero.h"
#include "game/world/building/BuildingLook.h"
#include "game/world/grid/BuildGrid.h"
#include "game/world/walkers/Builder.h"
#include "game/world/walkers/BuilderManager.h"
#include "protocol/BaseMessages.h"

namespace Velmor::Tarrowind {

bool Relocation::displaced() const {
    return building().footprint().first() != _original;
}

void Relocation::Remember() {
    _original = building().footprint().first();
}

void Relocation::StartMovingOnGrid() {
    _dragStart = building().footprint().first();
}

void Relocation::UpdateGridPosition(Vec2 basePosition, Vec2 currentPosition) {
    // From the middle of the cell: from its corner, the least tremble of a tap would reach a neighbour.
    const IsoGrid& grid = building().grid();
    // The offset is taken from the start of the drag, not from the last frame, so rounding does
    // not add up. From cell (10, 10) the middle is (10.5, 10.5), and a pointer moved by one column
    // gives 11.5, cell 11.
    const Vec2i cell = grid.WorldToCell(grid.CellToWorld(Vec2(_dragStart) + 0.5f) + currentPosition - basePosition);
    if (cell == building().footprint().first())
        return;
    building().SetPosition(cell.x, cell.y);
    SetBaseColor();
}

void Relocation::SetBaseColor() {
    const bool canPlace = building().CanBePlaced();
    building().look().ShowBaseArea(canPlace);
    // Only the building that is being placed anew reports its test to listeners.
    if (Building::buildInstanse == &building())
        Building::events.placeTested.Raise(canPlace);
}

void Relocation::SaveLocation(bool resetIfNot) {
    Building& moved = building();
    if (moved.CanBePlaced() && moved.footprint().first() != _dragStart && !_waitingReplaceResponse) {
        _waitingReplaceResponse = true;
        const Layout layout = OpenScreens::IsOpen(Screen::warLayout) ? Layout::war : Layout::home;
        Send(Request::Replace{moved.databaseID, moved.currentX(), moved.currentY(), layout});
        moved.look().HideBaseArea();
        moved.look().Pulse();
        TellWalkers();
    } else if (resetIfNot && !_waitingReplaceResponse) {
        moved.PlacedOnGrid(_original.x, _original.y, true);
    } else if (resetIfNot || !displaced()) {
        // A building dropped on a blocked cell without `resetIfNot` keeps its base, as a sign that
        // it is not settled.
        moved.look().HideBaseArea();
    }
}

void Relocation::Answered(std::optional<Vec2i> cell) {
    _waitingReplaceResponse = false;
    const Vec2i place = cell.value_or(_original);
    // Compared before `PlacedOnGrid` changes the footprint. `SaveLocation` has already told the
    // walkers of the cell it asked for, so they hear again only if the building ends elsewhere.
    const bool movesAgain = place != building().footprint().first();
    building().PlacedOnGrid(place.x, place.y, true);
    if (movesAgain)
        TellWalkers();
    if (cell)
        Player::instanse()->RushSyncRequest();
}

void Relocation::TellWalkers() {
    // The path grid is rebuilt before any walker is told to react to the move.
    BuildGrid::instanse()->InitializeAStarGrid();
    Building& moved = building();
    // At most one of them is told, and a construction's builder comes first.
    if (moved.isCons())
        BuilderManager::instanse()->buildingPositionChange(moved);
    else if (moved.currentBuilder)
        moved.currentBuilder->ConstructionCompleted(true);
    else if (moved.currentHero && Settings::GetInt(Tutorial::Key::heroSummoned) == 1)
        moved.currentHero->InitializeHero(true, false);
}

} // namespace Velmor::Tarrowind
