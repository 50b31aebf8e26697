/*
 * Makes the widgets that float over the world, each as a hidden child of the one overlay object,
 * and gives them shared helpers for place and size. The overlay must exist before a widget is
 * asked for, as the templates are read from it.
 */
#include "game/world/overlay/WorldOverlay.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "game/world/camera/CameraController.h"
#include "game/world/overlay/UI_Bar.h"
#include "game/world/overlay/UI_Button.h"
#include "game/world/overlay/UI_CollectText.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(WorldOverlay);

namespace {

template <class T>
Ref<T> CreateHidden(const Template& widget) {
    const Ref<T> made = widget.Instantiate<T>(&WorldOverlay::instance()->object());
    SetActive(made, false);
    return made;
}

} // namespace

void WorldOverlay::Describe(Fields& fields) {
    fields.Add(FIELDS(_barBuild, _textCollect, _collectButtons));
}

Ref<UI_Bar> WorldOverlay::CreateBar() {
    return CreateHidden<UI_Bar>(_instance->_barBuild);
}

Ref<UI_Button> WorldOverlay::CreateCollectButton(ResourceKind resource) {
    // The buttons must be listed in the order of `ResourceKind`; a kind past their end makes `at`
    // throw.
    return CreateHidden<UI_Button>(_instance->_collectButtons.at(static_cast<size_t>(resource)));
}

Ref<UI_CollectText> WorldOverlay::CreateCollectText() {
    return CreateHidden<UI_CollectText>(_instance->_textCollect);
}

void WorldOverlay::Anchor(Object& widget, Vec2 world) {
    widget.Get<Widget>()->PlaceAtWorld(world);
}

void WorldOverlay::SizeByZoom(Object& widget, float height) {
    const float own = widget.Get<Widget>()->size().y;
    // On a canvas 1000 high, a height of 0.04 at a zoom scale of 0.5 gives 80, so a widget 20 high
    // is scaled by 4.
    const float wanted = height * widget.GetInParents<Canvas>()->size().y / CameraController::instanse()->zoomScale();
    // A widget without height keeps its scale, as there is nothing to divide by.
    if (own > 0)
        widget.scale = Vec2(wanted / own);
}

} // namespace Velmor::Tarrowind
