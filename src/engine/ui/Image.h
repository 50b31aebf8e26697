#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/Element.h"

#include <array>

namespace Engine {

/// `automatic` slices a sprite that has borders, and contains any other.
BOOST_DEFINE_ENUM_CLASS(Fit, automatic, stretch, contain, cover)
/// From the start of the line, from the bottom, or clockwise from the top.
BOOST_DEFINE_ENUM_CLASS(FillMethod, horizontal, vertical, radial)

/// Shows a sprite in its box. One that was given a colour and never a sprite is a plain rectangle.
class Image final : public Element, public SpriteTarget, public Fadeable {
public:
    const Sprite* sprite() const { return _sprite; }
    /// Null shows nothing.
    void SetSprite(const Sprite* sprite);
    /// Shown in place of the sprite, without a change of layout: a pressed or focused look.
    void SetOverride(const Sprite* sprite) { _override = sprite; }

    Color color() const { return _color.value_or(Colors::white); }
    void SetColor(Color color) { _color = color; }
    float alpha() const override { return color().a; }
    void SetAlpha(float alpha) override { _color = color().WithAlpha(alpha); }

    /// How much of it shows, from 0 to 1.
    float fill() const { return _fill; }
    void SetFill(float fill) { _fill = Saturate(fill); }
    /// 0 is in colour, 1 is grey.
    float grey() const { return _grey; }
    void SetGrey(float grey) { _grey = Saturate(grey); }

    Fit fit = Fit::automatic;
    FillMethod fillMethod = FillMethod::horizontal;
    /// Mirrors it sideways.
    bool flip = false;
    /// Mirrors it in right-to-left languages, as an arrow should.
    bool directional = false;
    bool additive = false;
    /// Tints a plain or stretched image from corner to corner: top left, top right, bottom right, bottom left.
    std::vector<Color> gradient;

    void ShowFrame(const Sprite* sprite, bool mirrored) override;
    void Describe(Fields& fields) override;

private:
    void OnAttach() override;
    Extent MeasureWidth() override;
    Extent MeasureHeight(float width) override;
    bool keepsSize() const override { return _sprite || _hadSprite; }
    bool isBackground() const override { return true; }
    void Draw(const DrawState& state) override;

    Vec2 naturalSize() const;

    const Sprite* _sprite = nullptr;
    const Sprite* _override = nullptr;
    std::optional<Color> _color;
    float _fill = 1;
    float _grey = 0;
    bool _hadSprite = false;
    bool _frameMirrored = false;
};

} // namespace Engine
