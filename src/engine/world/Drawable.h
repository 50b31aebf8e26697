#pragma once

#include "engine/scene/Object.h"

namespace Engine {

class DrawList;

/// Where something stands in the world's drawing order: by layer, then by order, then from back (high y) to front.
struct Sorting {
    int layer = 0;
    int order = 0;
};

/// Something that the camera draws.
class Drawable : public Component, public Sorting {
public:
    void Describe(Fields& fields) override;

    /// `toScreen` maps the object's own space to the screen.
    virtual void Draw(DrawList& list, const Affine& toScreen) const = 0;
    /// Whether what it draws is mostly opaque at this point of its object's own space. Nothing else is seen to be.
    virtual bool Covers(Vec2 /*local*/) const { return false; }

protected:
    void OnAttach() override;
};

/// Sorts all that is drawn on its object and below as one thing standing at its object. Inside, only `order` and then
/// the order of creation count. A drawable with a layer other than 0 leaves its group, as a shadow or a ring on the
/// ground must; of nested groups the outermost holds.
class SortingGroup final : public Component, public Sorting {
public:
    /// Rises with the order of creation.
    uint64_t serial() const { return _serial; }

    void Describe(Fields& fields) override;

private:
    void OnAttach() override;

    uint64_t _serial = 0;
};

} // namespace Engine
