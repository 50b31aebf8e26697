/*
 * Turns boxes into quads or triangle fans on the draw list, pairing each point of the box with a
 * texel of the sprite. Stretched and Sliced emit rectangles; Sector and Gradient build corners
 * with CornerAt and pass them to Fan, centre first.
 */
#include "engine/ui/SpriteShapes.h"

#include <numbers>

namespace Engine {
namespace {

Rect Part(const Rect& whole, const Rect& fractions) {
    return {glm::mix(whole.min, whole.max, fractions.min), glm::mix(whole.min, whole.max, fractions.max)};
}

} // namespace

void SpriteShapes::Stretched(const Rect& box, const Rect& part) const {
    // The same fractions cut the texture and the box, so a part is cropped, not squeezed.
    if (sprite)
        list.Draw(sprite->texture, Part(sprite->rect, part), transform, Part(box, part), paint);
    else
        list.Fill(transform, Part(box, part), paint.color);
}

void SpriteShapes::Sliced(const Rect& box) const {
    if (!sprite || sprite->border == Insets())
        return Stretched(box);
    const Vec2 before{sprite->border.left, sprite->border.top}, after{sprite->border.right, sprite->border.bottom};
    // Each axis shrinks by itself. Borders of 10 and 10 at one pixel per unit in a box 16 wide get
    // a scale of 16 / 20 = 0.8. The lower bound of 1 avoids dividing by zero on an axis without
    // borders.
    const Vec2 scale = glm::min(Vec2(1 / sprite->pixelsPerUnit), box.size() / glm::max(before + after, 1.f));
    const Rect& rect = sprite->rect;
    const Vec2 texels[] = {rect.min, rect.min + before, rect.max - after, rect.max};
    const Vec2 points[] = {box.min, box.min + before * scale, box.max - after * scale, box.max};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            // Skips cells without area, such as those of a missing border or a middle that
            // shrunken borders have used up.
            if (!cell(points).empty())
                list.Draw(sprite->texture, cell(texels), transform, cell(points), paint);
        }
    }
}

void SpriteShapes::Sector(const Rect& box, float share) const {
    const auto rimAt = [&](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float>;
        const Vec2 direction{std::sin(angle), -std::cos(angle)};
        // Dividing by the larger component pushes the direction out to the edge of the square. An
        // eighth of a turn gives (1, 0), the top right corner.
        return CornerAt(box, 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    std::vector corners{CornerAt(box, Vec2(0.5f)), rimAt(0)};
    // The turns at which the rim passes a corner of the box. Without these points the fan would
    // cut the corners off. A share of 0.5 adds the two on the right.
    for (const float boxCorner : {0.125f, 0.375f, 0.625f, 0.875f})
        if (boxCorner < share)
            corners.push_back(rimAt(boxCorner));
    corners.push_back(rimAt(share));
    Fan(corners);
}

void SpriteShapes::Gradient(const Rect& box, std::span<const Color, 4> colors) const {
    // The centre gets the average of all four colours, and the first corner is repeated at the end
    // to close the fan.
    const Color middle = Mix(Mix(colors[0], colors[2], 0.5f), Mix(colors[1], colors[3], 0.5f), 0.5f);
    Fan(std::array{CornerAt(box, Vec2(0.5f), middle), CornerAt(box, {0, 0}, colors[0]),
                   CornerAt(box, {1, 0}, colors[1]), CornerAt(box, {1, 1}, colors[2]), CornerAt(box, {0, 1}, colors[3]),
                   CornerAt(box, {0, 0}, colors[0])});
}

DrawList::Corner SpriteShapes::CornerAt(const Rect& box, Vec2 fraction, Color color) const {
    const Vec2 texel = sprite ? glm::mix(sprite->rect.min, sprite->rect.max, fraction) : Vec2(0);
    return {transform * glm::mix(box.min, box.max, fraction), texel, color};
}

void SpriteShapes::Fan(std::span<const DrawList::Corner> corners) const {
    list.DrawFan(sprite ? sprite->texture : nullptr, corners, paint);
}

} // namespace Engine
