#include "game/world/overlay/UI_Button.h"

#include "engine/core/Time.h"
#include "engine/flow/Tweens.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "game/world/overlay/WorldOverlay.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_Button);

namespace {

constexpr float appearSeconds = 0.3f;
constexpr float bobHeight = 3;
constexpr double bobSpeed = 3;

} // namespace

void UI_Button::Describe(Fields& fields) {
    fields.Add(FIELDS(button));
}

void UI_Button::OnEnable() {
    CancelTasks();
    object().scale = Vec2(0);
    tweens().Scale(object(), 1, appearSeconds).SetEase(Ease::OutBack);
}

void UI_Button::LateUpdate() {
    WorldOverlay::Anchor(object(), _anchor);
    // The phase goes by the place, so that neighbours do not bob in step.
    object().position.y += bobHeight * static_cast<float>(std::sin(Time::elapsed() * bobSpeed + _anchor.x));
}

} // namespace Velmor::Tarrowind
