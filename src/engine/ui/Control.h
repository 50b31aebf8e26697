#pragma once

#include "engine/ui/Element.h"

namespace Engine {

/// A widget that answers the pointer. It gets the presses on its own box and on all that is inside it.
class Control : public Element {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Running, interactable, and in no fade group that is not.
    bool usable() const;
    bool pressed() const { return _pressed; }

    Event<> onPointerDown;
    /// Follows every `onPointerDown`, wherever and however the press ends.
    Event<> onPointerUp;

    void Describe(Fields& fields) override;

protected:
    void OnAttach() override;
    /// Greys it out while it is not interactable.
    void Prepare(DrawState& state) override;

private:
    friend class PointerRouter;

    // Points are in the widget's own space.
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    /// The press ended on the control.
    virtual void OnClick() {}
    /// Whether a drag stays with it in place of scrolling a list around it.
    virtual bool keepsDrag() const { return false; }

    bool _interactable = true;
    bool _pressed = false;
};

} // namespace Engine
