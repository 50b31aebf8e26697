#pragma once

#include "engine/ui/Control.h"

namespace Engine {

/// Reports where it is pressed and dragged, for controls of a screen's own such as a colour square.
class PointerArea final : public Control {
public:
    /// On the press and on every move, as fractions of the box from its top left, clamped to 0..1.
    Event<Vec2> onPoint;

private:
    void OnPress(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;
    bool keepsDrag() const override { return true; }
};

} // namespace Engine
