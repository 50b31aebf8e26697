/*
 * Walks a canvas's widgets depth first, parents before children, to draw them or to collect what
 * lies under a pixel. Both public methods lay the canvas out first, because the recursive ones
 * read `_rect` directly. Transforms are built up on the way down, and scrolling is added only for
 * the children.
 */
#include "engine/ui/WidgetWalker.h"

#include "engine/graphics/DrawList.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

/// How far a badge or a glow may hang out of a list's row and still be drawn while the row itself is out of view.
constexpr float overhang = 48;

} // namespace

void WidgetWalker::Draw(Canvas& canvas, DrawList& list) {
    canvas.LayOut();
    Draw(canvas.widget(),
         {.list = list, .transform = canvas.widget().parentToScreen(), .pixelScale = canvas.pixelScale()}, false);
}

void WidgetWalker::Draw(Widget& widget, DrawState state, bool clipped) {
    state.transform = state.transform * widget.toParent();
    state.size = widget._rect.size();
    // Tested only below a clipping widget. Returning here also drops the children and skips
    // `Prepare`.
    if (clipped &&
        state.transform.Bounds({Vec2(-overhang), state.size + overhang}).Intersection(state.list.clip()).empty())
        return;

    const auto forElements = [&](auto step) {
        for (Element* element : widget._elements)
            if (element->enabled())
                (element->*step)(state);
    };
    // Runs before the alpha test, so it also reaches the elements of a widget that then turns out
    // to be invisible.
    forElements(&Element::Prepare);
    if (state.alpha <= 0)
        return;
    forElements(&Element::Draw);

    if (widget.clip)
        state.list.PushClip(state.transform.Bounds({Vec2(0), state.size}));
    DrawState inside = state;
    inside.transform = widget.Scrolled(state.transform);
    for (Widget* child : widget.children())
        Draw(*child, inside, clipped || widget.clip);
    // Popped before the last step, so that what is drawn over the children is not cut by this
    // widget's own clip.
    if (widget.clip)
        state.list.PopClip();
    forElements(&Element::DrawOverChildren);
}

void WidgetWalker::CollectHits(Canvas& canvas, Vec2 screen, std::vector<Ref<Object>>& hits) {
    canvas.LayOut();
    CollectHits(canvas.widget(), canvas.widget().parentToScreen(), screen, hits);
}

void WidgetWalker::CollectHits(Widget& widget, const Affine& parentToScreen, Vec2 screen,
                               std::vector<Ref<Object>>& hits) {
    if (widget.tapThrough || !std::ranges::all_of(widget._elements, &Element::admitsRaycasts))
        return;
    const Affine toScreen = parentToScreen * widget.toParent();
    const Rect box{Vec2(0), widget._rect.size()};
    // The screen bounds of a rotated box are larger than the box, so the point is also tested in
    // the widget's own space.
    const bool inside = toScreen.Bounds(box).Contains(screen) && box.Contains(toScreen.Inverse() * screen);
    if (inside && widget.blocksTaps)
        hits.push_back(&widget.object());
    // Children may hang out of a box that does not clip, so they are searched even when the point
    // misses it.
    if (inside || !widget.clip)
        for (Widget* child : widget.children())
            CollectHits(*child, widget.Scrolled(toScreen), screen, hits);
}

} // namespace Engine
