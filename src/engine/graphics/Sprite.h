#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Texture;

/// A part of an atlas, named "<atlas>/<name>". Sprites live as long as the process; pass them as `const Sprite*`,
/// where null is "no sprite".
struct Sprite {
    /// Throws `LoadError` when there is no such sprite.
    static const Sprite* Load(std::string_view name);
    /// Null when there is no such sprite.
    static const Sprite* Find(std::string_view name);

    /// In world or canvas units.
    Vec2 size() const { return rect.size() / pixelsPerUnit; }
    /// A named point, such as a muzzle, in world units from the pivot with y up.
    std::optional<Vec2> Point(std::string_view pointName) const;

    std::string name;
    std::shared_ptr<Texture> texture;
    /// These four are in the texture's pixels, with y down.
    Rect rect;
    Vec2 pivot{0};
    Insets border;
    std::vector<std::pair<std::string, Vec2>> points;
    float pixelsPerUnit = 1;
};

/// An empty text is no sprite.
void Parse(std::string_view text, const Sprite*& value);

/// A component that shows one sprite, and so can be driven by an `Animator`.
class SpriteTarget {
public:
    virtual void ShowFrame(const Sprite* sprite, bool mirrored) = 0;

protected:
    ~SpriteTarget() = default;
};

/// A component with an opacity that timelines can fade.
class Fadeable {
public:
    virtual float alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;

protected:
    ~Fadeable() = default;
};

} // namespace Engine
