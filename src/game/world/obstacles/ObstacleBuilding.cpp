/*
 * Makes one obstacle of the field, shows its selection and runs its clearing. Creation copies the
 * cell and the size of the kind into the component, and the price, settings key and duration are
 * later looked up again through that size. Clearing takes the stored key and the gold at once,
 * then a countdown drives a bar in the overlay and ends by destroying the object, whose teardown
 * removes the bar and leaves the manager's selection and list.
 */
#include "game/world/obstacles/ObstacleBuilding.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "game/common/Player.h"
#include "game/world/grid/BuildGrid.h"
#include "game/world/obstacles/ObstacleBuildingManager.h"
#include "game/world/obstacles/ObstacleKind.h"
#include "game/world/obstacles/SettingsExtension.h"
#include "game/world/overlay/UI_Bar.h"
#include "game/world/overlay/WorldOverlay.h"

namespace Velmor::Tarrowind {
namespace {

constexpr float lastMoment = 0.1f;

} // namespace

REGISTER_COMPONENT(ObstacleBuilding);

Ref<ObstacleBuilding> ObstacleBuilding::Create(const ObstacleKind& kind, Vec2i cell, int level, Object& parent) {
    const auto obstacle = Template::Load("obstacles/" + Data::NameOf(kind.type)).Instantiate<ObstacleBuilding>(&parent);
    obstacle->object().SetWorldPosition(BuildGrid::instanse()->CellToWorld(cell));
    obstacle->x = cell.x;
    obstacle->y = cell.y;
    obstacle->column = obstacle->row = kind.size;
    obstacle->level = level;
    obstacle->AdjustUI();
    return obstacle;
}

void ObstacleBuilding::Describe(Fields& fields) {
    fields.Add(FIELDS(type, _animator, _selectEffect, _clearingEffect, _clearedEffect));
}

void ObstacleBuilding::OnDestroy() {
    // The bar hangs under the overlay and not under this object, so it is destroyed by hand.
    Destroy(_buildbar);
    const auto manager = ObstacleBuildingManager::instance();
    if (!manager)
        return;
    if (manager->selectedObstacle == this)
        manager->ReleaseSelection();
    std::erase(manager->obstacleBuildings, this);
}

// The size serves as the index, so `obstacleKinds` must stay ordered by size without gaps: a 2x2
// obstacle reads entry 1.
const ObstacleKind& ObstacleBuilding::kind() const {
    return obstacleKinds.at(static_cast<size_t>(column - 1));
}

int ObstacleBuilding::price() const {
    return kind().price;
}

Vec2 ObstacleBuilding::endPosition() const {
    return BuildGrid::instanse()->GetEndPosition(footprint());
}

void ObstacleBuilding::AdjustUI(int look) {
    _animator->Play("Level_" + std::to_string(look));
}

void ObstacleBuilding::SelectObstacleBuilding(bool isSelected) {
    _selectEffect->SetActive(isSelected);
    selectionChanged.Raise(*this, isSelected);
}

bool ObstacleBuilding::RemoveObstacle() {
    if (std::exchange(_clearing, true))
        return false;
    // The key goes before the countdown starts, so a field rebuilt meanwhile does not bring the
    // obstacle back.
    SettingsExtension::RemoveKey(kind().Key(id));
    Player::instanse()->playerGold -= price();
    Run(CountDown());
    return true;
}

Routine ObstacleBuilding::CountDown() {
    _clearingEffect->SetActive(true);
    _buildbar = WorldOverlay::CreateBar();
    _buildbar->PlaceAt(endPosition());
    SetActive(_buildbar, true);

    const float time = kind().seconds;
    // The number is cut, not rounded: with 4.7 of 10 seconds left, the bar is 0.47 full and reads
    // 4.
    for (float span = time; span > lastMoment; span -= Time::delta()) {
        _buildbar->Show(span / time, std::to_string(static_cast<int>(span)));
        co_await NextFrame();
    }
    _clearedEffect.Instantiate(nullptr, BuildGrid::instanse()->GetCenterPosition(footprint()))->scale =
        Vec2(std::sqrt(static_cast<float>(column)));
    object().Destroy();
}

} // namespace Velmor::Tarrowind
