/*
 * Gives a control its picture and its pressed look. `Prepare` chooses the sprite from the selected
 * and pressed states, moves `_depression` towards the present state, and shrinks the drawing to
 * match.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

// The time for the whole way between rest and held; a frame of 0.03 seconds covers half of it.
constexpr float secondsToDepress = 0.06f;

} // namespace

REGISTER_COMPONENT(Button);

void Button::OnAttach() {
    Control::OnAttach();
    // `Prepare` dereferences `image()` without a check and relies on this.
    object().Ensure<Image>();
}

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add(FIELDS(onClick, _selected, selectedSprite, pressScale, greysOut));
}

Ref<Image> Button::image() const {
    return object().Get<Image>();
}

Ref<Text> Button::label() const {
    return object().GetInChildren<Text>();
}

void Button::Prepare(DrawState& state) {
    // Greying is all that the base version does, so skipping it has no other effect.
    if (greysOut)
        Control::Prepare(state);

    Image& face = *image();
    // The selected sprite goes before the pressed one. A selected button without such a sprite
    // still shows its pressed look.
    const Sprite* look = _selected ? selectedSprite : nullptr;
    if (!look && pressed() && face.sprite())
        look = Sprite::Find(face.sprite()->name + "_pressed");
    face.SetOverride(look);

    // Only the picture shrinks: the object's own scale stays free for tweens, and the target stays as large.
    _depression = Saturate(_depression + (pressed() ? 1.f : -1.f) * Time::unscaledDelta() / secondsToDepress);
    if (_depression > 0) {
        const float scale = glm::mix(1.f, pressScale, _depression);
        // Moving by half of the lost size keeps the picture centred: 200 wide at scale 0.95 is
        // 190, so it moves by 5.
        state.transform = state.transform * Affine::Of(state.size * (1 - scale) / 2.f, Vec2(scale));
    }
}

} // namespace Engine
