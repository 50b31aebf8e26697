#pragma once

#include "engine/core/Math.h"

#include <memory>

namespace Engine {

class DrawList;
class TextLayout;
class Texture;

/// Draws a layout from a texture, which it makes anew only when the layout, the look or the pixel scale changes.
class TextPicture {
public:
    /// Lengths are in canvas units. The colours' alpha is part of the picture.
    struct Look {
        float fontSize = 0;
        /// 0 is left, 1 is right.
        float align = 0;
        Color color;
        Color outlineColor;
        float outline = 0;
        /// How far the outline's colour drops below the letters.
        float shadow = 0;
        /// Screen pixels to a canvas unit.
        float pixelScale = 1;

        bool operator==(const Look&) const = default;
    };

    /// `transform` maps canvas units from the layout's top left to the screen.
    void Draw(DrawList& list, const std::shared_ptr<const TextLayout>& layout, const Look& look,
              const Affine& transform, float alpha);

private:
    void Prepare();

    std::shared_ptr<const TextLayout> _layout;
    Look _look;
    std::shared_ptr<Texture> _texture;
    /// Where the texture lies, in its own pixels from the layout's top left.
    Rect _pixels;
    float _scale = 1;
};

} // namespace Engine
