#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

/// The ways in which a sprite can cover a box. Without a sprite they draw plain colour.
struct SpriteShapes {
    DrawList& list;
    Affine transform;
    const Sprite* sprite;
    Paint paint;

    /// Stretches it over the box and shows `part` of that, given in fractions of the box.
    void Stretched(const Rect& box, const Rect& part = {Vec2(0), Vec2(1)}) const;
    /// Keeps the borders at their size, or shrinks them where the box is too small for them.
    void Sliced(const Rect& box) const;
    /// A share of a full turn, clockwise from the top.
    void Sector(const Rect& box, float share) const;
    /// Colours run clockwise from the top left.
    void Gradient(const Rect& box, std::span<const Color, 4> colors) const;

private:
    DrawList::Corner CornerAt(const Rect& box, Vec2 fraction, Color color = {}) const;
    void Fan(std::span<const DrawList::Corner> corners) const;
};

} // namespace Engine
