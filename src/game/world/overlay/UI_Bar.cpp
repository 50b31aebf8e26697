/*
 * Shows a fill and a text on a bar and, in each late update, sizes it by the zoom and moves it to
 * its anchor.
 */
#include "game/world/overlay/UI_Bar.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/world/overlay/WorldOverlay.h"

namespace Velmor::Tarrowind {

REGISTER_COMPONENT(UI_Bar);

void UI_Bar::Describe(Fields& fields) {
    fields.Add(FIELDS(bar, texts));
    // Every widget has a `height` of its own.
    fields.Add("screenShare", height);
}

void UI_Bar::Show(float fill, std::string_view text) {
    bar->SetFill(fill);
    if (!texts.empty())
        texts.front()->SetText(text);
    object().SetActive(true);
}

void UI_Bar::LateUpdate() {
    WorldOverlay::SizeByZoom(object(), height);
    // Without a call of `PlaceAt` the bar is only resized.
    if (_anchor)
        WorldOverlay::Anchor(object(), *_anchor);
}

} // namespace Velmor::Tarrowind
