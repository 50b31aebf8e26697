#pragma once

#include "engine/world/Camera.h"
#include "engine/world/Drawable.h"

#include <functional>

namespace Engine {

/// Sorts the running drawables and draws them through the main camera.
class WorldRenderer {
public:
    static WorldRenderer& current();

    void Add(Drawable& drawable) { _drawables.emplace_back(&drawable); }
    void ForgetDestroyed() { std::erase(_drawables, nullptr); }
    void Draw(DrawList& list);
    /// Of the running drawables that `among` takes, the one drawn last over this point of the world, where it is mostly
    /// opaque. Null where none is.
    const Drawable* FrontmostAt(Vec2 world, const std::function<bool(const Drawable&)>& among);

    /// The enabled cameras; the last one draws.
    std::vector<Ref<Camera>> cameras;

private:
    struct Place {
        int layer;
        int order;
        float depth;
        /// Keeps the members of a group together when another thing stands at the same depth.
        uint64_t group;
        int orderInGroup;
        uint32_t item;

        auto operator<=>(const Place&) const = default;
    };

    struct Item {
        const Drawable* drawable;
        Affine toWorld;
    };

    /// Puts the running drawables in the order in which they are drawn.
    void Sort();
    void Enqueue(const Drawable& drawable);

    std::vector<Ref<Drawable>> _drawables;
    std::vector<Place> _places;
    std::vector<Item> _items;
};

} // namespace Engine
