#pragma once

#include "engine/core/Ref.h"
#include "engine/input/InputEvent.h"

#include <optional>
#include <vector>

namespace Engine {

class Control;
class ScrollList;

/// Hands a press to the control under it, or to a list around it once it turns into a drag. It follows one pointer at
/// a time.
class PointerRouter {
public:
    void Handle(const PointerEvent& event);
    void Handle(const WheelEvent& event);
    /// Ends the press without a click.
    void Cancel();

private:
    void Press(const PointerEvent& event);
    void Move(Vec2 position);
    void Lift(Vec2 position);
    void ReleaseControl();

    std::optional<int> _pointer;
    Vec2 _start{0};
    Vec2 _last{0};
    Ref<Control> _control;
    /// The lists around the press, innermost first.
    std::vector<Ref<ScrollList>> _lists;
    Ref<ScrollList> _dragged;
};

} // namespace Engine
