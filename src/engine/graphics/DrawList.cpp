/*
 * Collects textured shapes as vertices, indices and batches. `Draw` and `DrawFan` choose a texture
 * level and pass corners to `Submit`, which splits off the grey share; `Append` then writes the
 * vertices and opens a new batch when the texture, level, greyness or clip changes. `Reset` has to
 * come first, as it supplies the clip rectangle that the others build on.
 */
#include "engine/graphics/DrawList.h"

#include "engine/graphics/Texture.h"

namespace Engine {
namespace {

/// The copy of the texture to draw with when this many of its pixels fall on one of the screen's.
int LevelFor(const Texture& texture, float texelsPerPixel) {
    // Bilinear filtering stays smooth almost up to two texels a pixel, and sharper than the next smaller copy.
    constexpr float mostTexelsPerPixel = 1.8f;
    // Each level halves the texels per pixel: 4 goes to 2 and then to 1, which gives level 2 if
    // the texture has that many.
    int level = 0;
    for (; level + 1 < texture.levels() && texelsPerPixel > mostTexelsPerPixel; texelsPerPixel *= 0.5f)
        ++level;
    return level;
}

uint8_t ToByte(float channel) {
    // Rounds to nearest. The channel must already lie within 0 to 1.
    return static_cast<uint8_t>(channel * 255 + 0.5f);
}

/// Premultiplied, which is also what lets one blend mode add light: colour without alpha.
std::array<uint8_t, 4> Pack(Color a, Color b, bool additive) {
    const float alpha = Saturate(a.a) * Saturate(b.a);
    const auto channel = [alpha](float x, float y) { return ToByte(Saturate(x) * Saturate(y) * alpha); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), additive ? uint8_t(0) : ToByte(alpha)};
}

} // namespace

void DrawList::Reset(Vec2 screenSize) {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    // The screen is the lowest clip rectangle, so those pushed later cannot reach beyond it.
    _clips.assign(1, {Vec2(0), screenSize});
    background = Colors::black;
}

void DrawList::Draw(const std::shared_ptr<Texture>& texture, const Rect& source, const Affine& transform,
                    const Rect& box, const Paint& paint) {
    if (!(paint.color.a > 0) || transform.Bounds(box).Intersection(clip()).empty())
        return;

    int level = 0;
    Rect texels = source;
    if (texture && texture->levels() > 1) {
        // The lengths of the transform's axes give the drawn size even under rotation. The denser
        // axis decides the level: 64 by 64 texels on 32 by 16 pixels give densities 2 and 4, and
        // the smaller keeps the picture sharp.
        const Vec2 onScreen = glm::abs(box.size()) * Vec2(glm::length(transform.x), glm::length(transform.y));
        const Vec2 density = glm::abs(source.size()) / onScreen;
        level = LevelFor(*texture, std::min(density.x, density.y));
        // Only whole texels of the sprite are sampled, so stretched and tiled sprites take nothing of the gap around.
        const float texel = static_cast<float>(1 << level);
        // Moves the edges to the centres of the outermost whole texels, beyond which bilinear
        // filtering would blend in neighbours. At level 1 a texel is 2 wide, so 10 to 20 becomes
        // 11 to 19.
        const Vec2 first = (glm::ceil(source.min / texel) + 0.5f) * texel;
        const Vec2 last = (glm::floor(source.max / texel) - 0.5f) * texel;
        if (!source.empty())
            texels = {glm::min(first, source.center()), glm::max(last, source.center())};
    }

    const Corner corners[] = {
        {transform * box.min, texels.min},
        {transform * Vec2(box.max.x, box.min.y), {texels.max.x, texels.min.y}},
        {transform * box.max, texels.max},
        {transform * Vec2(box.min.x, box.max.y), {texels.min.x, texels.max.y}},
    };
    Submit(texture, level, corners, paint);
}

void DrawList::Fill(const Affine& transform, const Rect& box, Color color) {
    Draw(nullptr, {}, transform, box, {color});
}

void DrawList::DrawFan(const std::shared_ptr<Texture>& texture, std::span<const Corner> corners, const Paint& paint) {
    if (corners.size() < 3 || clip().empty())
        return;
    // The first edge alone sets the level for the whole fan. If its ends coincide, the full-size
    // texture is used.
    const float onScreen = glm::distance(corners[0].position, corners[1].position);
    const bool measurable = texture && onScreen > 0;
    const int level = measurable ? LevelFor(*texture, glm::distance(corners[0].texel, corners[1].texel) / onScreen) : 0;
    Submit(texture, level, corners, paint);
}

void DrawList::Submit(const std::shared_ptr<Texture>& texture, int level, std::span<const Corner> corners,
                      const Paint& paint) {
    // A partly grey shape is drawn twice: in colour, then in grey on top with its alpha scaled. At
    // 0.25, an opaque sprite shows three quarters colour and one quarter grey. Without a texture
    // there is no grey copy to draw.
    const float grey = texture ? Saturate(paint.grey) : 0;
    if (grey < 1)
        Append(texture, level, false, corners, paint.color, paint.additive);
    if (grey > 0)
        Append(texture, level, true, corners, paint.color.WithAlpha(Saturate(paint.color.a) * grey), paint.additive);
}

void DrawList::Append(const std::shared_ptr<Texture>& texture, int level, bool grey, std::span<const Corner> corners,
                      Color tint, bool additive) {
    const Batch* last = _batches.empty() ? nullptr : &_batches.back();
    // Additive drawing needs no batch of its own, as it is expressed in the vertex colours.
    if (!last || last->texture != texture || last->level != level || last->grey != grey || last->clip != clip())
        _batches.push_back({texture, level, grey, clip(), _vertices.size(), _indices.size()});

    const int first = static_cast<int>(_vertices.size() - _batches.back().firstVertex);
    const Vec2 toUv = texture ? 1.f / Vec2(texture->size()) : Vec2(0);
    for (const Corner& corner : corners)
        _vertices.push_back({corner.position, Pack(tint, corner.color, additive), corner.texel * toUv});
    // Fans out from the first corner: four corners give the triangles 0, 1, 2 and 0, 2, 3, counted
    // from the batch's first vertex.
    for (int i = 2; i < std::ssize(corners); ++i)
        _indices.insert(_indices.end(), {first, first + i - 1, first + i});
}

void DrawList::PushClip(const Rect& rect) {
    // Intersecting with the current rectangle means that a nested clip can only narrow it.
    _clips.push_back(clip().Intersection(rect));
}

void DrawList::PopClip() {
    // Each pop must match a push, or the screen rectangle from `Reset` would be removed.
    _clips.pop_back();
}

} // namespace Engine
