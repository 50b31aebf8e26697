/*
 * Slides two cloud banks over the screen and away again, driven by a single cover value from 0 for
 * open to 1 for closed. Closing leads into a wait and then into Part, which switches the object
 * off at the end. Each stage is kept in _motion, so that one Cancel stops whichever is running.
 */
#include "game/screens/battle/hud/CloudCurtain.h"

#include "engine/flow/Tweens.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(CloudCurtain);

namespace {

constexpr float closingTime = 0.35f;
constexpr float partingTime = 0.8f;
constexpr float patience = 3;

} // namespace

void CloudCurtain::Describe(Fields& fields) {
    fields.Add(FIELDS(_left, _right, _caption));
}

void CloudCurtain::CloudsAnimIn() {
    _motion.Cancel();
    object().SetActive(true);
    // Starts from the present cover, so clouds caught while parting close without a jump.
    SetCover(_cover);
    _motion = tweens()
                  .Value(_cover, 1, closingTime, [this](float cover) { SetCover(cover); })
                  .SetEase(Ease::OutQuad)
                  .OnComplete([this] { _motion = After(patience, [this] { Part(); }); });
}

void CloudCurtain::CloudsAnimOut() {
    object().SetActive(true);
    SetCover(1);
    Part();
}

void CloudCurtain::Part() {
    _motion.Cancel();
    _motion = tweens()
                  .Value(_cover, 0, partingTime, [this](float cover) { SetCover(cover); })
                  .SetEase(Ease::InQuad)
                  .OnComplete([this] { object().SetActive(false); });
}

void CloudCurtain::SetCover(float cover) {
    _cover = cover;
    // At a cover of 0.25, a bank 400 wide stands 300 off its closed place.
    const float away = (1 - cover) * _left->Get<Widget>()->size().x;
    _left->position.x = -away;
    _right->position.x = away;
    // The caption shows only near the end: at 0.95 it is half visible.
    _caption->SetAlpha(glm::smoothstep(0.9f, 1.f, cover));
}

} // namespace Velmor::Tarrowind
