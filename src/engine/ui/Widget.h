#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/LayoutRules.h"

namespace Engine {

class Canvas;
class Element;

/// The box of an object under a `Canvas`. Its own space is in canvas units from its top left, y down.
///
/// The object's position, scale and rotation apply on top of the layout, and changing them lays nothing out. Layout is
/// lazy: it is brought up to date for whatever asks where a widget is.
class Widget final : public Component {
public:
    const Placement& placement() const { return _placement; }
    const Arrangement& arrangement() const { return _arrangement; }
    /// For a change on the spot: `EditArrangement().columns = 3`. Do not keep the reference.
    Placement& EditPlacement();
    Arrangement& EditArrangement();

    void SetAnchors(Anchors anchors) { EditPlacement().anchor = anchors; }
    void SetPivot(Vec2 pivot) { EditPlacement().pivot = pivot; }
    void SetSize(Vec2 size) { EditPlacement().size = size; }
    void SetWidth(float width) { EditPlacement().size.x = width; }
    void SetHeight(float height) { EditPlacement().size.y = height; }
    /// Keeps all inside it unmirrored in right-to-left languages.
    void SetLeftToRight(bool leftToRight);

    /// Whether a raycast hits the box. Images and controls turn it on.
    bool blocksTaps = false;
    /// Raycasts skip it and all inside it.
    bool tapThrough = false;
    /// What is inside it is drawn and hit only within its box.
    bool clip = false;

    /// Brings the layout up to date, also for a hidden widget.
    void LayOutNow();
    /// Where the layout puts it in its parent.
    Rect rect();
    Vec2 size() { return rect().size(); }
    /// From its own space to screen pixels.
    Affine toScreen();
    Vec2 LocalToScreen(Vec2 local) { return toScreen() * local; }
    Vec2 ScreenToLocal(Vec2 screen) { return toScreen().Inverse() * screen; }
    /// The box in screen pixels.
    Rect screenRect() { return toScreen().Bounds({Vec2(0), size()}); }
    /// The part of `screenRect` that is not clipped away or off the screen; empty while it is hidden.
    Rect visibleRect();

    /// The object's position that puts the pivot on this screen pixel.
    Vec2 PositionFor(Vec2 screen);
    void PlaceAtScreen(Vec2 screen) { object().position = PositionFor(screen); }
    /// Follows a point of the world, as the main camera sees it. Does nothing without a camera.
    void PlaceAtWorld(Vec2 world);

    /// Whether it is laid out from right to left.
    bool mirrored() const { return _mirrored; }
    /// Null for a canvas, and outside one.
    Widget* parent() const;
    /// The widgets of the active children.
    std::span<Widget* const> children();

    /// What the padding leaves of a box of this size.
    Rect Padded(Vec2 size) const;
    /// For elements: what they show needs another size.
    void Invalidate();
    void Describe(Fields& fields) override;

private:
    friend class Canvas;
    friend class Element;
    friend class Layout;
    friend class ScrollList;
    friend class WidgetWalker;

    void OnLoaded() override { Invalidate(); }
    void OnChildrenChanged() override;

    Vec2 pivotPoint() const;
    Affine toParent() const;
    /// The space that the children's rectangles are in.
    Affine Scrolled(const Affine& own) const { return own * Affine{.origin = -_scrollOffset}; }
    Affine parentToScreen() const;

    Placement _placement;
    Arrangement _arrangement;
    bool _leftToRight = false;
    std::vector<Element*> _elements;
    Canvas* _canvas = nullptr;
    glm::bvec2 _scrolls{false};
    Vec2 _scrollOffset{0};

    std::vector<Widget*> _children;
    bool _childrenStale = true;
    std::optional<Extent> _width;
    std::optional<Extent> _height;
    float _heightsWidth = 0;
    bool _arranged = false;
    bool _mirrored = false;
    /// Whether its parent is mirrored.
    bool _inMirror = false;
    Rect _rect;
    /// The box, or more where it scrolls.
    Vec2 _contentSize{0};
};

} // namespace Engine
