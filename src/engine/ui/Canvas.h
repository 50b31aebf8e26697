#pragma once

#include "engine/ui/Element.h"

namespace Engine {

/// The root of a tree of widgets. It covers the screen, even when it lies inside another canvas.
class Canvas final : public Element {
public:
    /// Every canvas is scaled to be at least this large, so what fits here fits every window.
    static constexpr Vec2 leastSize{1280, 720};

    /// The active canvases, from back to front.
    static std::vector<Ref<Canvas>> All();

    /// Higher is in front; of equals, the one made later.
    int sortOrder = 0;
    /// Covers the edges that `Interface::reservedEdges` keeps free, too.
    bool fullScreen = false;

    /// The screen pixels that it covers.
    Rect area() const;
    /// Screen pixels to a canvas unit.
    float pixelScale() const;
    Vec2 size() const { return area().size() / pixelScale(); }

    void LayOut();
    void Describe(Fields& fields) override;

private:
    void OnAttach() override;

    int _languageRevision = -1;
};

} // namespace Engine
