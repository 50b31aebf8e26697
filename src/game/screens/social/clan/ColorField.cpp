/*
 * Lets the player choose a colour by pointing at a square and a strip. Both inputs write hue,
 * saturation and value, and Show then redraws handles and samples from those numbers; SetColor
 * enters the same path from an existing colour. Alpha is only carried through.
 */
#include "game/screens/social/clan/ColorField.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerArea.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(ColorField);

namespace {

/// The circle of hues in sixths: red at 0, green at 2 and blue at 4.
constexpr float sixths = 6;

// A channel is full within one sixth of its peak and falls to its lowest by two sixths, measured
// the short way round the circle. Hue 1/6 at full saturation and value is 1 from red's and green's
// peaks and 3 from blue's, giving yellow.
Color FromHsv(float hue, float saturation, float value) {
    const auto channel = [=](float peak) {
        const float distance = std::abs(std::remainder(hue * sixths - peak, sixths));
        return value * (1 - saturation * Saturate(distance - 1));
    };
    return {channel(0), channel(2), channel(4)};
}

} // namespace

void ColorField::Describe(Fields& fields) {
    fields.Add(FIELDS(_square, _strip, _squareHandle, _stripHandle, _pureHue, _sample));
}

void ColorField::OnLoaded() {
    _square->onPoint.Subscribe(this, [this](Vec2 point) {
        _saturation = point.x;
        _value = 1 - point.y;
        Show();
    });
    _strip->onPoint.Subscribe(this, [this](Vec2 point) {
        _hue = 1 - point.y;
        Show();
    });
}

Color ColorField::color() const {
    return FromHsv(_hue, _saturation, _value).WithAlpha(_alpha);
}

void ColorField::SetColor(Color color) {
    const auto [r, g, b, a] = color;
    _alpha = a;
    _value = std::max({r, g, b});
    const float chroma = _value - std::min({r, g, b});
    _saturation = chroma > 0 ? chroma / _value : 0;
    // Greys have no hue, so the previous one stays and the strip's handle does not jump.
    if (chroma > 0) {
        // Red's branch can go below zero, which fract wraps round: (1, 0, 0.5) gives -0.5 sixths,
        // stored as about 0.917.
        const float turn = _value == r ? (g - b) / chroma : _value == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
        _hue = glm::fract(turn / sixths);
    }
    Show();
}

void ColorField::Show() {
    _squareHandle->SetAnchors(Anchors::At({_saturation, 1 - _value}));
    _stripHandle->SetAnchors(Anchors::At({0.5f, 1 - _hue}));
    _pureHue->SetColor(FromHsv(_hue, 1, 1));
    _sample->SetColor(color());
}

} // namespace Velmor::Tarrowind
