#pragma once

#include "engine/input/InputEvent.h"

namespace Engine {

class DrawList;

/// All canvases, and the pointer and keyboard state of their widgets.
class Interface {
public:
    static Interface& current();

    /// Runs after `Input` has handled the same event.
    void Handle(const InputEvent& event);
    /// Runs once a frame after the late updates, whether or not the frame is drawn.
    void Update();
    /// Adds the canvases on top of the world.
    void Draw(DrawList& list);
};

} // namespace Engine
