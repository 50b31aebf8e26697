#include "engine/world/SpriteRenderer.h"

#include "engine/graphics/DrawList.h"
#include "engine/scene/Fields.h"

namespace Engine {

REGISTER_COMPONENT(SpriteRenderer);

void DrawSprite(DrawList& list, const Sprite& sprite, const Affine& toScreen, Color color, bool additive) {
    const Vec2 toUnits = Vec2(1, -1) / sprite.pixelsPerUnit;
    const Rect box{-sprite.pivot * toUnits, (sprite.rect.size() - sprite.pivot) * toUnits};
    list.Draw(sprite.texture, sprite.rect, toScreen, box, {.color = color, .additive = additive});
}

void SpriteRenderer::ShowFrame(const Sprite* frame, bool mirrored) {
    sprite = frame;
    _frameMirrored = mirrored;
}

Vec2 SpriteRenderer::WorldPoint(std::string_view name) const {
    const Vec2 point = sprite ? sprite->Point(name).value_or(Vec2(0)) : Vec2(0);
    return object().worldTransform() * (mirrored() ? Vec2(-point.x, point.y) : point);
}

void SpriteRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add(FIELDS(sprite, color, flip, additive, tiles));
}

void SpriteRenderer::Draw(DrawList& list, const Affine& toScreen) const {
    if (!sprite)
        return;
    Affine tile = toScreen;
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
