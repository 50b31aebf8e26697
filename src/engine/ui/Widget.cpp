/*
 * Keeps a widget's cached layout up to date and maps between its own space and the screen. A
 * change made through `EditPlacement`, `EditArrangement` or `SetLeftToRight` clears the cached
 * layout of the widget and its ancestors, and the next question about a position runs `LayOutNow`,
 * which has `Canvas` or `Layout` work it out again. The private transforms read `_rect` as it
 * stands, so public callers must lay out before they use them.
 */
#include "engine/ui/Widget.h"

#include "engine/graphics/Display.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/world/Camera.h"

namespace Engine {
namespace {

/// Lets scene files name a widget after its flow.
template <Flow flow>
class Flowing final : public Component {
    void OnAttach() override { object().template Ensure<Widget>()->EditArrangement().flow = flow; }
};

using Row = Flowing<Flow::row>;
using Column = Flowing<Flow::column>;
using Grid = Flowing<Flow::grid>;

} // namespace

REGISTER_COMPONENT(Widget);
REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);

void Widget::Describe(Fields& fields) {
    // Structured bindings go by declaration order and must name all members, so a new or moved
    // member of `Placement` has to be matched here. The same holds for `Arrangement` below.
    auto& [anchor, pivot, margin, size, minSize, maxSize, grow, alignSelf] = _placement;
    fields.Add(FIELDS(anchor, pivot, margin, size, grow, alignSelf));
    fields.Add("width, height, minWidth, minHeight, maxWidth, maxHeight", size.x, size.y, minSize.x, minSize.y,
               maxSize.x, maxSize.y);
    auto& [flow, padding, gap, alignItems, justify, cellSize, columns, rows] = _arrangement;
    fields.Add(FIELDS(flow, padding, gap, alignItems, justify, cellSize, columns, rows));
    fields.Add(FIELDS(blocksTaps, tapThrough, clip, _leftToRight));
}

Placement& Widget::EditPlacement() {
    // The caches are cleared before the caller writes. A write through a reference kept past the
    // next layout would therefore go unnoticed.
    Invalidate();
    return _placement;
}

Arrangement& Widget::EditArrangement() {
    Invalidate();
    return _arrangement;
}

void Widget::SetLeftToRight(bool leftToRight) {
    _leftToRight = leftToRight;
    Invalidate();
}

// Looks just one object up. Comparing the exact type is enough because `Widget` is final, so no
// subclass can be missed.
Widget* Widget::parent() const {
    const Object* above = _canvas ? nullptr : object().parent();
    if (!above)
        return nullptr;
    // Not `TryGet`: every change of layout climbs through here, and its casts were a fifth of filling a long list.
    for (const auto& component : above->components())
        if (const Component& candidate = *component; typeid(candidate) == typeid(Widget))
            return static_cast<Widget*>(component.get());
    return nullptr;
}

// The span points into `_children` and holds only until the next rebuild.
std::span<Widget* const> Widget::children() {
    if (_childrenStale) {
        _children.clear();
        for (Object* child : object().children()) {
            // A plain object that only groups widgets gets a box that fills this one.
            Widget* widget = child->Ensure<Widget>().get();
            // A child with a canvas of its own starts a separate layout, so it is not arranged
            // here.
            if (widget && child->activeSelf() && !widget->_canvas)
                _children.push_back(widget);
        }
        _childrenStale = false;
    }
    return _children;
}

void Widget::OnChildrenChanged() {
    _childrenStale = true;
    Invalidate();
}

// Climbs to the top because a container's size can depend on what is in it. Siblings keep their
// caches.
void Widget::Invalidate() {
    for (Widget* widget = this; widget; widget = widget->parent()) {
        widget->_width.reset();
        widget->_height.reset();
        widget->_arranged = false;
    }
}

void Widget::LayOutNow() {
    if (_canvas)
        return _canvas->LayOut();
    Object* above = object().parent();
    // A missing parent widget alone does not mean being outside a canvas: a plain grouping object
    // may not have its box yet, and gets it below. Only without a canvas above does the widget
    // take its preferred size at the origin, width first because the height depends on it.
    if (!above || (!parent() && !above->GetInParents<Canvas>())) {
        const float width = Layout::Width(*this).preferred;
        return Layout::Place(*this, {Vec2(0), {width, Layout::Height(*this, width).preferred}}, false);
    }
    Widget& container = *above->Ensure<Widget>();
    container.LayOutNow();
    // `children()` leaves out inactive objects, so laying out the container has not placed this
    // one.
    if (!object().activeSelf())
        Layout::PlaceHidden(*this, container);
}

Rect Widget::rect() {
    LayOutNow();
    return _rect;
}

// With a left padding of 10 and a right one of 4, a box 100 wide leaves 10 to 96, or 4 to 90 when
// mirrored.
Rect Widget::Padded(Vec2 size) const {
    Insets padding = _arrangement.padding;
    if (_mirrored)
        std::swap(padding.left, padding.right);
    return {{padding.left, padding.top}, size - Vec2(padding.right, padding.bottom)};
}

Vec2 Widget::pivotPoint() const {
    Vec2 pivot = _placement.pivot.value_or(Vec2(0.5f));
    // The pivot follows the parent's direction, not the widget's own: 0.25 in a box 200 wide gives
    // 150 instead of 50.
    if (_inMirror)
        pivot.x = 1 - pivot.x;
    return pivot * _rect.size();
}

Affine Widget::toParent() const {
    const Object& own = object();
    // Without scale and rotation the two pivot shifts below cancel out, so the result is the same.
    if (own.scale == Vec2(1) && own.rotation == 0)
        return {.origin = _rect.min + own.position};
    const Vec2 pivot = pivotPoint();
    // Read from right to left: the pivot moves to the origin, scale and rotation apply, then it
    // moves into place. A box 100 wide at 20, scaled by 2 about its centre, spans -30 to 170.
    return Affine::Of(_rect.min + pivot + own.position, own.scale, own.rotation) * Affine{.origin = -pivot};
}

Affine Widget::parentToScreen() const {
    if (_canvas)
        return Affine::Of(_canvas->area().min, Vec2(_canvas->pixelScale()));
    const Widget* above = parent();
    return above ? above->Scrolled(above->parentToScreen() * above->toParent()) : Affine();
}

Affine Widget::toScreen() {
    LayOutNow();
    return parentToScreen() * toParent();
}

Rect Widget::visibleRect() {
    if (!object().active())
        return {};
    Rect visible = screenRect().Intersection({Vec2(0), Display::size()});
    // Clips by screen bounds, so a rotated ancestor cuts at the upright rectangle around it.
    for (Widget* above = parent(); above; above = above->parent())
        if (above->clip)
            visible = visible.Intersection(above->screenRect());
    return visible.empty() ? Rect() : visible;
}

Vec2 Widget::PositionFor(Vec2 screen) {
    LayOutNow();
    // Solves `toParent` for the position. The pivot lands on `_rect.min` + pivot + position
    // whatever the scale and rotation, so these play no part.
    return parentToScreen().Inverse() * screen - _rect.min - pivotPoint();
}

void Widget::PlaceAtWorld(Vec2 world) {
    if (const Ref<Camera> camera = Camera::main())
        PlaceAtScreen(camera->WorldToScreen(world));
}

} // namespace Engine
