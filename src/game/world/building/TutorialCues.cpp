#include "game/world/building/TutorialCues.h"

#include "engine/scene/Fields.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldRenderer.h"
#include "game/common/Player.h"
#include "game/common/Tutorial.h"
#include "game/world/building/BuildingLook.h"
#include "game/world/building/Construction.h"
#include "game/world/obstacles/ObstacleBuilding.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(TutorialCues);

using Data::BuildingID;

namespace {

/// How far below its tip a tap still counts for the arrow, as a share of the arrow's height.
constexpr float reachBelowTip = 0.5f;

/// The building or obstacle that this is a part of, the arrow being its building's: what a tap on it could pick.
const Object* PickableOf(const Object& part) {
    for (const Object* object = &part; object; object = object->parent())
        if (object->TryGet<Building>() || object->TryGet<ObstacleBuilding>())
            return object;
    return nullptr;
}

} // namespace

void TutorialCues::Placed() {
    if (building().id == BuildingID::camp && !foreign())
        ShowArrowIfAsked();
}

void TutorialCues::Refresh() {
    const Building& own = building();
    if (foreign())
        return;
    const bool working = own.construction().inProgress();

    if (own.id == BuildingID::camp && working) {
        ShowArrowIfAsked();
    } else if (own.id == BuildingID::barracks) {
        // A barracks that was already past the level when the step came has done what it asks.
        if (own.level() >= Tutorial::upgradedBarracks && !Player::inBattle() &&
            Settings::GetInt(Tutorial::Key::upgradeBarracks) == 1)
            tutorial().UpgradeBarracksComplete.Raise();
        if (!working)
            ShowArrowIfAsked();
    } else if (own.id == BuildingID::commandcenter && !Player::inBattle()) {
        ReportCommandCenter();
    }
}

const Building* TutorialCues::BuildingUnder(const Object& arrow) {
    return arrow.parent() ? arrow.parent()->TryGet<Building>() : nullptr;
}

Building* TutorialCues::PointedBuildingTappedAt(Vec2 point) {
    const Ref<Object>& arrow = tutorial().BuildingArrow;
    const Ref<SpriteRenderer> picture = arrow && arrow->active() ? arrow->GetInChildren<SpriteRenderer>() : nullptr;
    if (!picture)
        return nullptr;
    Building* building = arrow->parent() ? arrow->parent()->TryGet<Building>() : nullptr;
    if (!building)
        return nullptr;
    // Judged by the pictures as they stand this frame, sway and all: that is what the player aimed at.
    Rect reach = picture->worldBounds();
    reach.min.y -= reach.size().y * reachBelowTip;
    if (reach.Contains(point))
        return building;
    // Where another building or an obstacle is drawn over it, the tap is on that one, and goes by the ground.
    const Drawable* drawn = WorldRenderer::current().FrontmostAt(
        point, [](const Drawable& drawable) { return PickableOf(drawable.object()) != nullptr; });
    return drawn && PickableOf(drawn->object()) == &building->object() ? building : nullptr;
}

void TutorialCues::ReportCommandCenter() {
    Tutorial& steps = tutorial();
    const int level = Player::instanse()->commandcenterLevel();
    if (level == 2 && !steps.Tutorial2Started && !steps.waitForCCL2tutorial &&
        Settings::GetInt(Tutorial::Key::pveAttack) == 0)
        steps.CCLvl2TutorialStart.Raise();
    if (level == 3 && !steps.Tutorial3Started && !_cclvl3Once && Settings::GetInt(Tutorial::Key::pveDefence) == 0) {
        _cclvl3Once = true;
        steps.CCLvl3TutorialStart.Raise();
    }
}

// A developed base has camps and barracks of every sort, so the step says which kind it means.
void TutorialCues::ShowArrowIfAsked() {
    Tutorial& steps = tutorial();
    if (building().id != steps.arrowOn || !std::exchange(steps.showArrowonBuilding, false))
        return;
    // Over a site, the timer's bar would hide it.
    const Vec2 tip = building().level() == 0 ? building().center() : building().look().top();
    steps.BuildingArrow = steps.ArrowPrefab.Instantiate(&object(), tip - building().position());
    steps.BuildingArrow->SetActive(true);
}

} // namespace Velmor::Tarrowind
