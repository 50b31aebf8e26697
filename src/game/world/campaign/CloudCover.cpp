/*
 * Lets each child sprite sway sideways at its own pace; on dispersal it pushes the sprites
 * outwards, fades them and deactivates the object when the time of those tweens is up.
 */
#include "game/world/campaign/CloudCover.h"

#include "engine/core/Random.h"
#include "engine/flow/Tweens.h"
#include "engine/scene/Fields.h"
#include "engine/world/SpriteRenderer.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(CloudCover);

namespace {

constexpr float sway = 1.5f;
constexpr float quickestSway = 5;
constexpr float slowestSway = 9;
constexpr float dispersalSeconds = 1.8f;
constexpr float dispersalSpread = 1.7f;

} // namespace

void CloudCover::Start() {
    float side = 1;
    for (Object* cloud : object().children()) {
        // The side flips before use, so the first cloud starts to the left and the next to the
        // right.
        side = -side;
        tweens()
            .Move(*cloud, cloud->position + Vec2(sway * side, 0), Random::Range(quickestSway, slowestSway))
            .SetEase(Ease::InOutSine)
            .Yoyo(Tween::forever);
    }
}

void CloudCover::Disperse() {
    CancelTasks();
    for (Object* cloud : object().children()) {
        // Scaling pushes a cloud away from position 0: one at (2, 1) goes to (3.4, 1.7).
        tweens().Move(*cloud, cloud->position * dispersalSpread, dispersalSeconds).SetEase(Ease::InQuad);
        tweens().Fade(*cloud->Get<SpriteRenderer>(), 0, dispersalSeconds).SetEase(Ease::InQuad);
    }
    After(dispersalSeconds, [this] { object().SetActive(false); });
}

} // namespace Velmor::Tarrowind
