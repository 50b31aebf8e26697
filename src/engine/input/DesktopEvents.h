#pragma once

#include "engine/input/InputEvent.h"

#include <vector>

namespace Engine {

class Window;

/// Appends what the player did since the last call. False when they closed the window.
bool PollDesktopEvents(const Window& window, std::vector<InputEvent>& events);

} // namespace Engine
