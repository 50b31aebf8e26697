/*
 * Opens and closes a panel with up to three tweens that run side by side, the first to end
 * finishing the transition. Open and Close both go through Play, which stores the action, puts the
 * panel at its starting values and starts the enabled tweens. Each of these reports to Complete,
 * which hides a closing panel and hands over the action.
 */
#include "game/common/UI_Animator.h"

#include "engine/flow/Tweens.h"
#include "engine/scene/Fields.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_Animator);

void UI_Animator::Describe(Fields& fields) {
    fields.Add(FIELDS(usePositionAnimation, startPosition, endPosition, positionAnimationTime, positionEaseType));
    fields.Add(FIELDS(useScaleAnimation, startScale, endScale, scaleAnimationTime, scaleEaseType));
    fields.Add(FIELDS(useFadeAnimation, useCanvasGroup, fadeDuration, startFadeValue, endFadeValue));
}

void UI_Animator::Open(std::function<void()> action) {
    object().SetActive(true);
    _open = true;
    Play(true, std::move(action));
}

void UI_Animator::Close(std::function<void()> action) {
    _open = false;
    Play(false, std::move(action));
}

// Panels keep real time: a paused replay stops the clock of the battle, not the dialogs over it.
void UI_Animator::Play(bool opening, std::function<void()> action) {
    CancelTasks();
    // Must come before Fade, which looks at the action to choose its goal. An action still waiting
    // from an interrupted call is replaced and does not run.
    _action = std::move(action);
    const auto complete = [this, opening] { Complete(opening); };
    Object& panel = object();

    if (useFadeAnimation)
        Fade(opening).OnComplete(complete);
    if (usePositionAnimation) {
        // Jumps to the starting point, even if the panel was halfway through the opposite move.
        panel.position = opening ? startPosition : endPosition;
        const Vec2 goal = opening ? endPosition : startPosition;
        tweens().Move(panel, goal, positionAnimationTime).SetEase(positionEaseType).Unscaled().OnComplete(complete);
    }
    if (useScaleAnimation) {
        panel.scale = Vec2(opening ? startScale : endScale);
        const float goal = opening ? endScale : startScale;
        tweens().Scale(panel, goal, scaleAnimationTime).SetEase(scaleEaseType).Unscaled().OnComplete(complete);
    }
    // With no tween to report an end, the transition completes here, and the action runs before
    // Open or Close returns.
    if (!useFadeAnimation && !usePositionAnimation && !useScaleAnimation)
        complete();
}

Tween& UI_Animator::Fade(bool opening) {
    const auto fade = [&](auto& target) -> Tween& {
        target.SetAlpha(opening ? startFadeValue : endFadeValue);
        // With an action the panel stays opaque, in either direction.
        return tweens().Fade(target, _action ? 1 : opening ? endFadeValue : startFadeValue, fadeDuration).Unscaled();
    };
    // Without the group the panel must have an Image of its own, as the result is dereferenced.
    return useCanvasGroup ? fade(*object().Ensure<FadeGroup>()) : fade(*object().Get<Image>());
}

void UI_Animator::Complete(bool opening) {
    // Hidden first, so that the action may open the panel again.
    if (!opening)
        object().SetActive(false);
    // Taken out before the call, so a slower tween that ends later finds none to repeat, and the
    // action may store a new one by opening the panel again.
    if (const auto action = std::exchange(_action, {}))
        action();
}

} // namespace Velmor::Tarrowind
