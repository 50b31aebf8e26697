/*
 * Maps a pointer position to a value and the value back to a knob position. Both directions use
 * the width less one knob as the travel, so the knob stays inside the box. Presses and drags go
 * through SetValue, which rounds, clamps and raises the event on a change; Draw reads the stored
 * value.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Fields.h"
#include "engine/ui/SpriteShapes.h"

namespace Engine {
namespace {

/// In knobs.
constexpr float leastLength = 2;
constexpr float preferredLength = 7;

} // namespace

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add(FIELDS(min, max, wholeNumbers, _value, _trackSprite, _fillSprite, _knobSprite));
}

void Slider::SetValue(float value) {
    // std::fmax returns its other argument for a NaN, so a NaN becomes min.
    value = std::fmin(std::fmax(wholeNumbers ? std::round(value) : value, min), max);
    if (std::exchange(_value, value) != value)
        onValueChanged.Raise(value);
}

Vec2 Slider::knobSize() const {
    constexpr float plainKnob = 32;
    return _knobSprite ? _knobSprite->size() : Vec2(plainKnob);
}

Extent Slider::MeasureWidth() {
    return {knobSize().x * leastLength, knobSize().x * preferredLength};
}

Extent Slider::MeasureHeight(float) {
    return {knobSize().y, knobSize().y};
}

void Slider::OnDrag(Vec2 point) {
    const float knob = knobSize().x;
    // Puts the knob's centre under the pointer. With a width of 232 and a knob of 32, x = 66 gives
    // (66 - 16) / 200 = 0.25, which mirroring turns into 0.75.
    const float share = Saturate((point.x - knob / 2) / (widget().size().x - knob));
    SetValue(glm::mix(min, max, widget().mirrored() ? 1 - share : share));
}

void Slider::Draw(const DrawState& state) {
    const Vec2 knob = knobSize();
    const float trackHeight = _trackSprite ? _trackSprite->size().y : knob.y / 2;
    // The reverse of OnDrag: in the same slider a share of 0.25 puts the left edge at 50 and the
    // centre at 66.
    const float knobLeft = Saturate((_value - min) / (max - min)) * (state.size.x - knob.x);
    // Sends x to width - x, so the parts below are placed as if left to right.
    const Affine mirror{.x = {-1, 0}, .origin = {state.size.x, 0}};
    const auto draw = [&](const Sprite* sprite, float left, Vec2 size) {
        const SpriteShapes shapes{state.list,
                                  widget().mirrored() ? state.transform * mirror : state.transform,
                                  sprite,
                                  {Colors::white.WithAlpha(state.alpha), state.grey}};
        shapes.Sliced(Rect::FromSize({left, (state.size.y - size.y) / 2}, size));
    };
    draw(_trackSprite, 0, {state.size.x, trackHeight});
    // Ends under the knob's centre.
    draw(_fillSprite, 0, {knobLeft + knob.x / 2, trackHeight});
    draw(_knobSprite, knobLeft, knob);
}

} // namespace Engine
