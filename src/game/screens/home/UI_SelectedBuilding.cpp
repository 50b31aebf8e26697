/*
 * Floats a name over the selected building or obstacle. Selection events set the text and open the
 * label, deselection closes it, and LateUpdate sizes and places it on each frame while its
 * elements are active. `_anchor` carries the last position from frame to frame.
 */
#include "game/screens/home/UI_SelectedBuilding.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "game/common/Language.h"
#include "game/common/UI_Animator.h"
#include "game/world/building/Building.h"
#include "game/world/grid/IsoGrid.h"
#include "game/world/obstacles/ObstacleBuilding.h"
#include "game/world/obstacles/ObstacleBuildingManager.h"
#include "game/world/overlay/WorldOverlay.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_SelectedBuilding);

void UI_SelectedBuilding::Describe(Fields& fields) {
    fields.Add(FIELDS(_elements, _buildingName, _buildingNameText, _buildingNameHeight));
}

void UI_SelectedBuilding::OnCreate() {
    _instance = this;
    _elements->SetActive(false);

    Building::events.selected.Subscribe(this,
                                        [this](const Building& building) { Show(building.id, building.level()); });
    // Does not ask which building was let go, so a change of selection has to raise `deselected`
    // before `selected`; the other way round, the new name would be closed at once.
    Building::events.deselected.Subscribe(this, [this](const Building&) { SetStatus(false); });
    ObstacleBuilding::selectionChanged.Subscribe(this, [this](const ObstacleBuilding& obstacle, bool selected) {
        selected ? Show(obstacle.type, obstacle.level) : SetStatus(false);
    });
}

void UI_SelectedBuilding::Show(Data::BuildingID id, int level) {
    _buildingNameText->SetText(Language::GetBuildingName(id, level));
    SetStatus(true);
}

void UI_SelectedBuilding::SetStatus(bool status) {
    UI_Animator& animator = *_elements->Get<UI_Animator>();
    status ? animator.Open() : animator.Close();
}

void UI_SelectedBuilding::LateUpdate() {
    if (!_elements->activeSelf())
        return;
    // A selected building goes before an obstacle. With neither selected, `_anchor` keeps its
    // value, so a label that is still closing stays where it was.
    if (Building::selectedInstanse)
        _anchor = IsoGrid::GetEndPosition(*Building::selectedInstanse);
    else if (const Ref<ObstacleBuilding> obstacle = ObstacleBuildingManager::instance()->selectedObstacle)
        _anchor = obstacle->endPosition();
    WorldOverlay::SizeByZoom(*_buildingName, _buildingNameHeight);
    WorldOverlay::Anchor(*_buildingName, _anchor);
}

} // namespace Velmor::Tarrowind
