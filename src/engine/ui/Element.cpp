/*
 * Puts an element into its widget's draw order, backgrounds in front, and requests a layout.
 */
#include "engine/ui/Element.h"

namespace Engine {

void Element::OnAttach() {
    _widget = object().Ensure<Widget>().get();
    auto& elements = _widget->_elements;
    elements.insert(isBackground() ? elements.begin() : elements.end(), this);
    _widget->Invalidate();
}

} // namespace Engine
