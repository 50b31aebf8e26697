#pragma once

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/FrameClock.h"
#include "engine/flow/Scheduler.h"
#include "engine/graphics/Window.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneDirector.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Interface.h"
#include "engine/world/WorldRenderer.h"

namespace Engine {

/// The parts of a `Runtime`, for the engine's own use. Each is reached through its `current()`.
struct Runtime::Systems {
    explicit Systems(Options options);

    Options options;
    /// A headless runtime opens one off screen for its first picture.
    std::unique_ptr<Window> window;
    Vec2i screenSize;
    std::string headlessClipboard;
    std::vector<InputEvent> events;
    bool quitting = false;

    FrameClock time;
    Audio audio;
    Input input;
    Interface interface;
    WorldRenderer world;
    DrawList drawList;
    Stage stage;
    Scheduler scheduler;
    SceneDirector director;
};

} // namespace Engine
