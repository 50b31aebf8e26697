/*
 * Draws a text layout as a single textured rectangle. `Draw` compares the layout and look with
 * those of the last call and runs `Prepare` only when they differ. `Prepare` chooses the scale and
 * the pixel rectangle, then gives a new texture a function that paints the letters with cairo.
 * That function holds its own copies and a share of the layout, so it does not depend on the
 * picture that made it.
 */
#include "engine/text/TextPicture.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture.h"
#include "engine/text/TextLayout.h"

#include <cairo.h>

namespace Engine {
namespace {

/// What every graphics card takes, less the rounding. A longer text is rasterised more coarsely.
constexpr float longestSide = 4090;

void SetSource(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

Bitmap Rasterise(const TextLayout& layout, const TextPicture::Look& look, const Rect& pixels, float scale) {
    Bitmap bitmap{Vec2i(pixels.size())};
    // The surface paints straight into the bitmap's memory and does not own it, so it must be gone
    // before the bitmap is.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.size.x, bitmap.size.y, bitmap.size.x * sizeof(uint32_t));
    cairo_t* cairo = cairo_create(surface);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    // A stroke lies half inside the letter's edge, and the fill covers that half. Twice the width
    // thus leaves the wanted outline outside.
    cairo_set_line_width(cairo, 2 * look.outline * scale);

    // The matrix is restored before anything is stroked, so the line width counts in pixels and
    // not in ems.
    const auto trace = [&](float drop) {
        cairo_save(cairo);
        cairo_translate(cairo, -pixels.min.x, drop * scale - pixels.min.y);
        cairo_scale(cairo, look.fontSize * scale, look.fontSize * scale);
        layout.Trace(cairo, look.align);
        cairo_restore(cairo);
    };
    SetSource(cairo, look.outlineColor);
    // The shadow is the whole silhouette, outline and letter, in the outline's colour. It goes
    // first so that the letters cover it. The final fill clears the path for the next trace.
    if (look.shadow > 0) {
        trace(look.shadow);
        cairo_stroke_preserve(cairo);
        cairo_fill(cairo);
    }
    trace(0);
    cairo_stroke_preserve(cairo);
    SetSource(cairo, look.color);
    cairo_fill(cairo);

    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return bitmap;
}

} // namespace

void TextPicture::Draw(DrawList& list, const std::shared_ptr<const TextLayout>& layout, const Look& look,
                       const Affine& transform, float alpha) {
    // Layouts are compared by pointer, so an equal text in a new layout is painted again.
    if (layout != _layout || look != _look) {
        _layout = layout;
        _look = look;
        Prepare();
    }
    // One texture pixel is 1 / `_scale` canvas units wide.
    Affine fromPixels = transform * Affine{.x = {1 / _scale, 0}, .y = {0, 1 / _scale}};
    // A texture that lies between the screen's pixels would be blurred.
    fromPixels.origin = glm::round(fromPixels.origin);
    list.Draw(_texture, {Vec2(0), _pixels.size()}, fromPixels, _pixels, {.color = Colors::white.WithAlpha(alpha)});
}

void TextPicture::Prepare() {
    const Rect ink = _layout->InkBounds(_look.align);
    // The outline widens every side, but the shadow only falls downwards.
    const Rect bounds{ink.min * _look.fontSize - _look.outline,
                      ink.max * _look.fontSize + _look.outline + Vec2(0, _look.shadow)};
    // A text 3000 units long at a pixel scale of 2 would need 6000 pixels, so its scale drops to
    // 4090 / 3000, about 1.36.
    _scale = std::min(_look.pixelScale, longestSide / std::max(bounds.size().x, bounds.size().y));
    // Whole pixels, with one more on each side as a border. Rounding adds less than 2 to the
    // longest side and the border adds 2, so it stays below 4096.
    _pixels = {glm::floor(bounds.min * _scale) - 1.f, glm::ceil(bounds.max * _scale) + 1.f};
    _texture = std::make_shared<Texture>(Vec2i(_pixels.size()),
                                         [layout = _layout, look = _look, pixels = _pixels, scale = _scale] {
                                             return Rasterise(*layout, look, pixels, scale);
                                         });
}

} // namespace Engine
