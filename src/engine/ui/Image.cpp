/*
 * Works out an image's size and draws it into its widget's box. Measuring looks at the sprite, its
 * borders and the widget's placement. Drawing settles the sprite, the mirroring and the box, then
 * hands one shape to SpriteShapes. A sprite of another size or other borders invalidates the
 * layout, while colour, fill and override just show at the next draw.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Fields.h"
#include "engine/ui/SpriteShapes.h"

namespace Engine {
namespace {

bool HasBorders(const Sprite* sprite) {
    return sprite && sprite->border != Insets();
}

/// The box of a picture of this shape, centred in `room`: the largest inside it, or the smallest around it.
Rect KeepingShape(Vec2 shape, Vec2 room, bool cover) {
    // A 100 by 50 picture in a 200 by 200 room has scales 2 and 4. Contained, it is 200 by 100 at
    // (0, 50); covering, it is 400 by 200 at (-100, 0).
    const Vec2 scales = room / shape;
    const Vec2 size = shape * (cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y));
    return Rect::FromSize((room - size) / 2.f, size);
}

} // namespace

REGISTER_COMPONENT(Image);

void Image::Describe(Fields& fields) {
    fields.Add(FIELDS(_sprite, _color, _fill, _grey, fit, fillMethod, flip, directional, additive, gradient));
}

void Image::OnAttach() {
    // The base sets the pointer that widget() dereferences, so it goes first.
    Element::OnAttach();
    widget().blocksTaps = true;
}

void Image::SetSprite(const Sprite* sprite) {
    const bool sameShape = sprite && _sprite && sprite->size() == _sprite->size() && sprite->border == _sprite->border;
    if (sprite != _sprite && !sameShape)
        widget().Invalidate();
    _sprite = sprite;
    // Set for null too, so that an image whose sprite is cleared draws nothing instead of a plain
    // rectangle.
    _hadSprite = true;
}

void Image::ShowFrame(const Sprite* sprite, bool mirrored) {
    SetSprite(sprite);
    _frameMirrored = mirrored;
}

Vec2 Image::naturalSize() const {
    if (!_sprite)
        return Vec2(0);
    const Vec2 size = _sprite->size();
    if (HasBorders(_sprite)) {
        // A frame takes its size from what it holds.
        const auto flows = [](const Widget* child) { return !child->placement().anchor; };
        const Insets& border = _sprite->border;
        const Vec2 borders = Vec2(border.left + border.right, border.top + border.bottom) / _sprite->pixelsPerUnit;
        return std::ranges::any_of(widget().children(), flows) ? borders : size;
    }
    // One given side scales the other: a 100 by 50 sprite with a width of 200 gets a height of
    // 100.
    const Vec2 given = widget().placement().size;
    return size * (given.x >= 0 ? given.x / size.x : given.y >= 0 ? given.y / size.y : 1);
}

Extent Image::MeasureWidth() {
    const float width = naturalSize().x;
    return {width, width};
}

Extent Image::MeasureHeight(float) {
    const float height = naturalSize().y;
    return {height, height};
}

void Image::Draw(const DrawState& state) {
    const Sprite* sprite = _override ? _override : _sprite;
    const bool plain = !_hadSprite && (_color || !gradient.empty());
    const float opacity = Saturate(alpha()) * state.alpha;
    const float share = Saturate(_fill);
    if ((!sprite && !plain) || opacity <= 0 || share <= 0)
        return;

    const bool mirrored = widget().mirrored();
    const bool flipped = (flip != _frameMirrored) != (directional && mirrored);
    const Affine mirror{.x = {-1, 0}, .origin = {state.size.x, 0}};
    const SpriteShapes shapes{state.list,
                              flipped ? state.transform * mirror : state.transform,
                              sprite,
                              {color().WithAlpha(opacity), std::max(_grey, state.grey), additive}};

    const bool sliced = fit == Fit::automatic && HasBorders(sprite);
    Rect box{Vec2(0), state.size};
    if (sprite && !sliced && fit != Fit::stretch)
        box = KeepingShape(sprite->size(), state.size, fit == Fit::cover);

    if (gradient.size() == 4)
        return shapes.Gradient(box, std::span<const Color, 4>(gradient));
    if (fillMethod == FillMethod::radial && share < 1)
        return shapes.Sector(box, share);

    // The part is measured before the flip. In a mirrored widget a fill of 0.3 takes 0.7 to 1, the
    // right end; if the image is flipped as well it takes 0 to 0.3, which the transform carries to
    // the right.
    Rect part{Vec2(0), Vec2(1)};
    if (fillMethod == FillMethod::vertical)
        part.min.y = 1 - share;
    else if (mirrored != flipped)
        part.min.x = 1 - share;
    else
        part.max.x = share;

    if (sliced)
        return shapes.Sliced({part.min * state.size, part.max * state.size});
    // Crops what hangs over the widget: a box 400 wide at -100 in a widget 200 wide keeps 0.25 to
    // 0.75.
    if (fit == Fit::cover)
        part = part.Intersection({-box.min / box.size(), (state.size - box.min) / box.size()});
    shapes.Stretched(box, part);
}

} // namespace Engine
