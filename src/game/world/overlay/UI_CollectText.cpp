/*
 * Plays a text that rises once and then hides, while the object around it is held on a point of
 * the world.
 */
#include "game/world/overlay/UI_CollectText.h"

#include "engine/flow/Tweens.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "game/world/overlay/WorldOverlay.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_CollectText);

void UI_CollectText::Describe(Fields& fields) {
    fields.Add(FIELDS(collectText, _screenShare, _moveDistance, _moveDuration));
}

void UI_CollectText::showCollectMoveUpwards() {
    // A second collection during the rise starts afresh, and the earlier run can no longer hide
    // it.
    CancelTasks();
    object().SetActive(true);
    collectText->object().position = Vec2(0);
    // The tween moves the text alone, since `LateUpdate` keeps placing the object itself.
    tweens()
        .Move(collectText->object(), {0, -_moveDistance}, _moveDuration)
        .SetEase(Ease::InOutQuad)
        .OnComplete([this] {
            object().SetActive(false);
            collectText->object().position = Vec2(0);
        });
}

void UI_CollectText::LateUpdate() {
    WorldOverlay::SizeByZoom(object(), _screenShare);
    WorldOverlay::Anchor(object(), _anchor);
}

} // namespace Velmor::Tarrowind
