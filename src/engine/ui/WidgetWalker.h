#pragma once

#include "engine/ui/Element.h"

namespace Engine {

class Canvas;

/// Goes through a canvas from back to front.
class WidgetWalker {
public:
    static void Draw(Canvas& canvas, DrawList& list);
    /// Adds what blocks taps at a screen pixel.
    static void CollectHits(Canvas& canvas, Vec2 screen, std::vector<Ref<Object>>& hits);

private:
    static void Draw(Widget& widget, DrawState state, bool clipped);
    static void CollectHits(Widget& widget, const Affine& parentToScreen, Vec2 screen, std::vector<Ref<Object>>& hits);
};

} // namespace Engine
