#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/world/Drawable.h"

namespace Engine {

/// Draws a sprite in the world with its pivot on the object.
class SpriteRenderer final : public Drawable, public SpriteTarget, public Fadeable {
public:
    const Sprite* sprite = nullptr;
    Color color;
    bool flip = false;
    bool additive = false;
    /// Repeats the sprite this many times to the right and upwards, without seams.
    Vec2i tiles{1};

    float alpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }
    void ShowFrame(const Sprite* frame, bool mirrored) override;

    /// The world position of a named point of the frame shown, such as "muzzle"; the object's own without one.
    Vec2 WorldPoint(std::string_view name) const;
    /// The upright box around all that it draws, in the world; empty without a sprite.
    Rect worldBounds() const;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Affine& toScreen) const override;
    bool Covers(Vec2 local) const override;

private:
    bool mirrored() const { return flip != _frameMirrored; }

    bool _frameMirrored = false;
};

/// Draws `sprite` with its pivot at the origin of the y-up space that `toScreen` maps. For drawables of your own.
void DrawSprite(DrawList& list, const Sprite& sprite, const Affine& toScreen, Color color = {}, bool additive = false);

} // namespace Engine
