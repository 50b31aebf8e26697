#pragma once

#include "engine/ui/Control.h"

namespace Engine {

struct Sprite;

/// Picks a number between `min` and `max` by a knob on a track.
class Slider final : public Control {
public:
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;

    float value() const { return _value; }
    /// Clamps. Raises `onValueChanged` unless that is its present value.
    void SetValue(float value);
    Event<float> onValueChanged;

    void Describe(Fields& fields) override;

private:
    Extent MeasureWidth() override;
    Extent MeasureHeight(float width) override;
    bool keepsSize() const override { return true; }
    void Draw(const DrawState& state) override;
    void OnPress(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;
    bool keepsDrag() const override { return true; }

    Vec2 knobSize() const;

    float _value = 0;
    const Sprite* _trackSprite = nullptr;
    const Sprite* _fillSprite = nullptr;
    const Sprite* _knobSprite = nullptr;
};

} // namespace Engine
