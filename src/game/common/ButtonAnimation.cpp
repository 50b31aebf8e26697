/*
 * Tweens the object's scale on pointer down and up, always relative to the scale remembered in
 * Start, so quick presses do not add up.
 */
#include "game/common/ButtonAnimation.h"

#include "engine/flow/Tweens.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(ButtonAnimation);

void ButtonAnimation::Describe(Fields& fields) {
    fields.Add(FIELDS(pressedScaleFactor, animationDuration));
}

void ButtonAnimation::Start() {
    _originalScale = object().scale;
    Button& button = *object().Get<Button>();
    button.pressScale = 1;
    button.onPointerDown.Subscribe(this, [this] { ScaleBy(pressedScaleFactor); });
    button.onPointerUp.Subscribe(this, [this] { ScaleBy(1); });
}

void ButtonAnimation::OnDisable() {
    CancelTasks();
    // Start may not have run yet; the present scale is then kept.
    object().scale = _originalScale.value_or(object().scale);
}

void ButtonAnimation::ScaleBy(float factor) {
    // Stops the tween still running, which would otherwise compete with the new one for the scale.
    CancelTasks();
    tweens().Scale(object(), *_originalScale * factor, animationDuration).SetEase(Ease::OutBack).Unscaled();
}

} // namespace Velmor::Tarrowind
