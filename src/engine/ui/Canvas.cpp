/*
 * Decides which screen pixels a canvas covers and how many make up a canvas unit, and lays out its
 * widgets. Canvases enter a shared list when attached, from which `All` picks and sorts the
 * running ones. `area` comes first, `pixelScale` follows from it, and `LayOut` uses the size that
 * both give.
 */
#include "engine/ui/Canvas.h"

#include "engine/graphics/Display.h"
#include "engine/scene/Fields.h"
#include "engine/text/Translations.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

std::vector<Ref<Canvas>> canvases;

float ScaleToHold(Vec2 pixels) {
    // At least one pixel is assumed, so the scale is never 0 and `size()` can divide by it. A
    // screen of 1920 by 1080 gives 1.5; one of 1920 by 720 gives 1, the smaller of the two ratios.
    const Vec2 scales = glm::max(pixels, 1.f) / Canvas::leastSize;
    return std::min(scales.x, scales.y);
}

} // namespace

REGISTER_COMPONENT(Canvas);

void Canvas::Describe(Fields& fields) {
    fields.Add(FIELDS(sortOrder, fullScreen));
}

void Canvas::OnAttach() {
    Element::OnAttach();
    if (Widget* outer = widget().parent())
        outer->OnChildrenChanged();
    widget()._canvas = this;
    // Drops the references whose canvas is gone, so the list does not keep growing.
    std::erase(canvases, nullptr);
    canvases.push_back(this);
}

std::vector<Ref<Canvas>> Canvas::All() {
    std::vector<Ref<Canvas>> active;
    std::ranges::copy_if(canvases, std::back_inserter(active),
                         [](const Ref<Canvas>& canvas) { return canvas && canvas->running(); });
    // The sort must be stable, since canvases of equal order keep the order in which they were
    // attached.
    std::ranges::stable_sort(active, {}, [](const Ref<Canvas>& canvas) { return canvas->sortOrder; });
    return active;
}

Rect Canvas::area() const {
    const Vec2 screen = Display::size();
    if (fullScreen)
        return {Vec2(0), screen};
    const Insets& edges = Interface::current().reservedEdges;
    // The reserved edges are scaled by the whole screen. At 1920 by 1080 an upper edge of 40 takes
    // 60 pixels, and the canvas itself then has the scale 1020 / 720, about 1.42.
    const float scale = ScaleToHold(screen);
    return {Vec2(edges.left, edges.top) * scale, screen - Vec2(edges.right, edges.bottom) * scale};
}

float Canvas::pixelScale() const {
    return ScaleToHold(area().size());
}

void Canvas::LayOut() {
    // Stores the new revision while comparing the old one. The first call always notifies, as -1
    // is no revision. The elements hear of it before the placing, so that their new wording can
    // count in it.
    if (std::exchange(_languageRevision, Translations::revision()) != Translations::revision())
        for (const Ref<Widget>& inside : object().GetAllInChildren<Widget>())
            for (Element* element : inside->_elements)
                element->OnLanguageChanged();
    Layout::Place(widget(), {Vec2(0), size()}, Translations::rightToLeft());
}

} // namespace Engine
