/*
 * Drives one panel of the option strip: its price label, and the slide and fade of its button.
 */
#include "game/screens/home/OptionButton.h"

#include "engine/flow/Tweens.h"
#include "engine/scene/Fields.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Text.h"
#include "game/common/Price.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(OptionButton);

namespace {

constexpr Vec2 lowered{0, 50};
constexpr float slideSeconds = 0.2f;
constexpr float fadeInSeconds = 0.3f;

} // namespace

void OptionButton::Describe(Fields& fields) {
    fields.Add(FIELDS(option, button));
    // A panel may come without a price label, so `SetPrice` is only for panels that have one.
    fields.Optional(FIELDS(_cost));
}

void OptionButton::SetPrice(int price, bool affordable) {
    _cost->SetText(std::to_string(price));
    TintPrice(*_cost, affordable);
}

// Both start values are set outright, so a call in the middle of a movement begins at the end
// point, not where the button was.
void OptionButton::Play(bool entering, float delay) {
    CancelTasks();
    FadeGroup& fade = *object().Ensure<FadeGroup>();
    fade.SetAlpha(entering ? 0 : 1);
    button->position = entering ? lowered : Vec2(0);
    tweens()
        .Move(*button, entering ? Vec2(0) : lowered, slideSeconds)
        .SetEase(entering ? Ease::OutBack : Ease::InBack)
        .SetDelay(delay);
    tweens().Fade(fade, entering ? 1 : 0, entering ? fadeInSeconds : slideSeconds).SetDelay(delay);
}

} // namespace Velmor::Tarrowind
