/*
 * Draws a sprite, mirrored or repeated in tiles, and tells where it lies and whether it is opaque
 * at a point. `BoxOf` underlies the drawing, the bounds and the hit test, so a change to it moves
 * all three. `Draw`, `worldBounds` and `Covers` must also agree on how tiles and mirroring
 * combine.
 */
#include "engine/world/SpriteRenderer.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Fields.h"

namespace Engine {

REGISTER_COMPONENT(SpriteRenderer);

namespace {

/// Where the sprite is drawn about its pivot, in its own units with y up: its corners, top-left and bottom-right.
Rect BoxOf(const Sprite& sprite) {
    // The pivot counts in pixels from the top left. For 100 by 50 pixels, a pivot of (50, 50) and
    // 100 pixels per unit, the corners are (-0.5, 0.5) and (0.5, 0), so `min.y` is the upper edge.
    const Vec2 toUnits = Vec2(1, -1) / sprite.pixelsPerUnit;
    return {-sprite.pivot * toUnits, (sprite.rect.size() - sprite.pivot) * toUnits};
}

} // namespace

void DrawSprite(DrawList& list, const Sprite& sprite, const Affine& toScreen, Color color, bool additive) {
    list.Draw(sprite.texture, sprite.rect, toScreen, BoxOf(sprite), {.color = color, .additive = additive});
}

void SpriteRenderer::ShowFrame(const Sprite* frame, bool mirrored) {
    sprite = frame;
    _frameMirrored = mirrored;
}

Vec2 SpriteRenderer::WorldPoint(std::string_view name) const {
    // Without a sprite or a point of that name, the result is the object's own origin.
    const Vec2 point = sprite ? sprite->Point(name).value_or(Vec2(0)) : Vec2(0);
    return object().worldTransform() * (mirrored() ? Vec2(-point.x, point.y) : point);
}

Rect SpriteRenderer::worldBounds() const {
    if (!sprite)
        return {};
    const Rect corners = BoxOf(*sprite);
    Rect box{glm::min(corners.min, corners.max), glm::max(corners.min, corners.max)};
    // Negating x swaps the sides: -0.2 to 0.8 becomes -0.8 to 0.2.
    if (mirrored())
        box = {{-box.max.x, box.min.y}, {-box.min.x, box.max.y}};
    // Further tiles extend only right and up, mirrored or not: three tiles one unit wide add 2.
    box.max += Vec2(tiles - 1) * sprite->size();
    return object().worldTransform().Bounds(box);
}

bool SpriteRenderer::Covers(Vec2 local) const {
    constexpr float mostlyOpaque = 0.5f;
    // NaN would pass the range checks below, as its comparisons are false, and an empty sprite
    // would mean dividing by zero.
    if (!sprite || !sprite->texture || color.a <= 0 || !std::isfinite(local.x) || !std::isfinite(local.y) ||
        glm::any(glm::lessThanEqual(sprite->rect.size(), Vec2(0))))
        return false;
    // Each tile is mirrored about its own origin, and the tiles still run to the right.
    const Rect corners = BoxOf(*sprite);
    const Vec2 bottomLeft(mirrored() ? -corners.max.x : corners.min.x, corners.max.y);
    // With tiles one unit wide starting at -0.5, an x of 1.7 falls into tile 2.
    const Vec2 tile = glm::floor((local - bottomLeft) / sprite->size());
    if (glm::any(glm::lessThan(tile, Vec2(0))) || glm::any(glm::greaterThanEqual(tile, Vec2(tiles))))
        return false;
    Vec2 inTile = local - tile * sprite->size();
    if (mirrored())
        inTile.x = -inTile.x;
    // In the sprite's pixels, with y down from its top.
    const Vec2 pixel = inTile * Vec2(1, -1) * sprite->pixelsPerUnit + sprite->pivot;
    // Rounding at a tile's edge can land just outside the sprite, where the texture may hold
    // something else.
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= sprite->rect.size().x || pixel.y >= sprite->rect.size().y)
        return false;
    // The tint counts too: an opacity of 0.8 under an alpha of 0.6 gives 0.48, which does not
    // cover.
    return sprite->texture->OpacityAt(Vec2i(glm::floor(sprite->rect.min + pixel))) * color.a >= mostlyOpaque;
}

void SpriteRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add(FIELDS(sprite, color, flip, additive, tiles));
}

void SpriteRenderer::Draw(DrawList& list, const Affine& toScreen) const {
    if (!sprite)
        return;
    Affine tile = toScreen;
    // Only the axis is turned. The origins below come from the unmirrored `toScreen`, so tiles
    // keep their places.
    if (mirrored())
        tile.x = -tile.x;
    for (int y = 0; y < tiles.y; ++y) {
        for (int x = 0; x < tiles.x; ++x) {
            tile.origin = toScreen * (Vec2(x, y) * sprite->size());
            DrawSprite(list, *sprite, tile, color, additive);
        }
    }
}

} // namespace Engine
