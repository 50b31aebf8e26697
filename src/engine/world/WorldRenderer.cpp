/*
 * Rebuilds the draw order from scratch for every Draw and FrontmostAt: Sort clears both lists, and
 * Enqueue works out a world transform and a sort key for each running drawable. Draw walks the
 * sorted places from back to front and FrontmostAt walks them in reverse, so picking agrees with
 * what covers what on screen.
 */
#include "engine/world/WorldRenderer.h"

#include "engine/graphics/DrawList.h"

#include <algorithm>
#include <ranges>

namespace Engine {

void WorldRenderer::Enqueue(const Drawable& drawable) {
    Affine toWorld;
    const SortingGroup* group = nullptr;
    Vec2 groupPosition{0};
    for (const Object* object = &drawable.object(); object; object = object->parent()) {
        // Overwritten on the way up to the root, so the outermost group wins. A drawable with a
        // layer other than 0 stays out of groups and sorts by itself.
        if (object->_sortingGroup && drawable.layer == 0) {
            group = object->_sortingGroup;
            groupPosition = Vec2(0);
        }
        const Affine local = object->localTransform();
        toWorld = local * toWorld;
        groupPosition = local * groupPosition;
    }
    // A NaN depth would break the strict ordering that std::sort relies on.
    if (!std::isfinite(toWorld.origin.y) || !std::isfinite(groupPosition.y))
        return;

    const auto item = static_cast<uint32_t>(_items.size());
    _items.push_back({&drawable, toWorld});
    // Depth is minus y: y 5 gives -5 and sorts before the -2 of y 2, so the lower thing is drawn
    // later and covers the higher one.
    if (group)
        _places.push_back({group->layer, group->order, -groupPosition.y, group->serial(), drawable.order, item});
    else
        _places.push_back({drawable.layer, drawable.order, -toWorld.origin.y, 0, 0, item});
}

void WorldRenderer::Sort() {
    _items.clear();
    _places.clear();
    for (const Ref<Drawable>& drawable : _drawables)
        if (drawable && drawable->running())
            Enqueue(*drawable);
    std::sort(_places.begin(), _places.end());
}

const Drawable* WorldRenderer::FrontmostAt(Vec2 world, const std::function<bool(const Drawable&)>& among) {
    Sort();
    for (const Place& place : std::views::reverse(_places)) {
        const auto [drawable, toWorld] = _items[place.item];
        // One squeezed flat draws nothing, and has no inverse.
        const bool flat = toWorld.x.x * toWorld.y.y == toWorld.x.y * toWorld.y.x;
        if (!flat && among(*drawable) && drawable->Covers(toWorld.Inverse() * world))
            return drawable;
    }
    return nullptr;
}

void WorldRenderer::Draw(DrawList& list) {
    const Ref<Camera> camera = Camera::main();
    if (!camera)
        return;
    list.background = camera->background;

    Sort();
    const Affine view = camera->view();
    for (const Place& place : _places) {
        const Item& item = _items[place.item];
        Guard(typeid(*item.drawable), [&] { item.drawable->Draw(list, view * item.toWorld); });
    }
}

} // namespace Engine
