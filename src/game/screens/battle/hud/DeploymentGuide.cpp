/*
 * Leads the player through the tutorial raid with one finger on a deploy button and three on the
 * ground. Begin works out the ground spots and shows the first finger, UnitSelected moves on to
 * the first spot, and each tutorialTaped shows the next until End clears up. The count of taps in
 * _tutorialsteps decides which finger is due. LateUpdate puts the visible fingers in place on
 * every frame, as one spot is tied to a button and the others to the world.
 */
#include "game/screens/battle/hud/DeploymentGuide.h"

#include "battle/Simulation.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widget.h"
#include "game/common/Tutorial.h"
#include "game/screens/battle/stage/BattleStage.h"
#include "game/world/building/Building.h"
#include "game/world/grid/IsoGrid.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(DeploymentGuide);

namespace {

/// From the middle of the base: to the left of the screen, to its lower left, and to its right.
constexpr std::array<Vec2i, 3> bearings{{{-1, 1}, {-1, 0}, {1, -1}}};
/// Cells between a finger and the last building on its way out.
constexpr int clearance = 2;

// Falls back to the middle of the grid when the base has no command center.
Vec2i MiddleOf(const BattleStage& stage) {
    const Ref<Building> commandCenter = stage.grid().getBuilding(Data::BuildingID::commandcenter);
    return commandCenter ? stage.grid().WorldToCell(commandCenter->center()) : stage.grid().gridSize / 2;
}

// Walks the whole way to the edge of the grid and remembers the last attackable building, so a gap
// between buildings does not end the search.
Vec2 SpotOutside(const BattleStage& stage, Vec2i bearing) {
    const IsoGrid& grid = stage.grid();
    Vec2i lastCovered = MiddleOf(stage);
    for (Vec2i cell = lastCovered; Footprint{cell.x, cell.y}.FitsIn(grid.gridSize); cell += bearing)
        if (const Ref<Building> building = grid.BuildingAt(cell);
            building && Sim::IsBuildingCanBeAttacked(building->id))
            lastCovered = cell;

    // From a last covered cell of (20, 20), a bearing of (-1, 1) gives (18, 22).
    Vec2i spot = lastCovered + bearing * clearance;
    // Goes on outward until the simulation would take a hero there, as the finger must point at a
    // cell where a tap can deploy.
    while (!stage.simulation().CanAddHero(spot.x, spot.y))
        spot += bearing;
    // Half a cell more puts the finger on the cell's middle rather than its corner.
    return grid.CellToWorld(Vec2(spot) + 0.5f);
}

} // namespace

void DeploymentGuide::Describe(Fields& fields) {
    fields.Add(FIELDS(_selectUnitFinger, _placeUnitFingers, _selectSpot));
}

void DeploymentGuide::Start() {
    // The shared tutorial state gets the same finger objects, so both sides switch the same ones.
    // There have to be at least three ground fingers, or at() throws.
    tutorial().SelectUnitFinger = _selectUnitFinger;
    tutorial().placeUnitFinger1 = _placeUnitFingers.at(0);
    tutorial().placeUnitFinger2 = _placeUnitFingers.at(1);
    tutorial().placeUnitFinger3 = _placeUnitFingers.at(2);
}

void DeploymentGuide::Begin(const BattleStage& stage, Ref<Object> firstButton) {
    if (!tutorial().isPvPTutorial)
        return;
    _firstButton = std::move(firstButton);
    _tutorialsteps = 0;
    _spots.clear();
    for (const Vec2i bearing : bearings)
        _spots.push_back(SpotOutside(stage, bearing));
    HideFingers();
    _selectUnitFinger->SetActive(true);
}

void DeploymentGuide::UnitSelected() {
    // Once a tap has counted, choosing another unit must not bring back the first ground finger.
    if (!tutorial().isPvPTutorial || _tutorialsteps > 0)
        return;
    HideFingers();
    _placeUnitFingers.front()->SetActive(true);
}

void DeploymentGuide::tutorialTaped() {
    if (!tutorial().isPvPTutorial)
        return;
    HideFingers();
    // With three fingers, the first two taps show fingers 1 and 2, and the third ends the guide.
    // Later taps only hide what is already hidden.
    if (++_tutorialsteps < _placeUnitFingers.size())
        _placeUnitFingers[_tutorialsteps]->SetActive(true);
    else if (_tutorialsteps == _placeUnitFingers.size())
        End();
}

void DeploymentGuide::End() {
    HideFingers();
    _spots.clear();
    tutorial().stopCameratillTaps = false;
}

void DeploymentGuide::LateUpdate() {
    if (_selectUnitFinger->active() && _firstButton) {
        const Rect button = _firstButton->Get<Widget>()->screenRect();
        _selectUnitFinger->Get<Widget>()->PlaceAtScreen(button.min + button.size() * _selectSpot);
    }
    // The list of spots is empty before Begin and after End, so nothing is placed then.
    for (size_t finger = 0; finger < _spots.size(); ++finger)
        if (_placeUnitFingers.at(finger)->active())
            _placeUnitFingers[finger]->Get<Widget>()->PlaceAtWorld(_spots[finger]);
}

void DeploymentGuide::HideFingers() {
    _selectUnitFinger->SetActive(false);
    for (const Ref<Object>& finger : _placeUnitFingers)
        finger->SetActive(false);
}

} // namespace Velmor::Tarrowind
