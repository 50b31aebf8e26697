#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/input/InputEvent.h"

#include <filesystem>

namespace Engine {

struct Bitmap;
class DrawList;

/// The engine itself: it owns the scene, the clocks, input, audio and the window, and turns the frames.
/// One exists at a time.
class Runtime {
public:
    struct Options {
        std::filesystem::path assets;
        /// Scene names by build index.
        std::vector<std::string> buildOrder;
        std::string title;
        Vec2i size{1280, 720};
        /// No window and no sound; frames are drawn only for `Capture`.
        bool headless = false;
        std::shared_ptr<Clock> clock = std::make_shared<Clock>();
    };

    /// Throws `std::runtime_error`, with one line for the player, when no window can be opened.
    explicit Runtime(Options options);
    ~Runtime();

    static Runtime& current();
    static bool exists();

    /// Turns frames, at most `Time::framesPerSecond` a second, until `Quit`.
    void Run();
    /// One frame: input, starts, fixed steps, updates, jobs, late updates, drawing, scene change. It takes its length
    /// from the clock, so advance a simulated one first.
    void Frame();
    /// Ends `Run` after this frame, as closing the window does.
    void Quit();
    bool quitting() const;

    /// Queues an event for the next frame, as the window would.
    void Post(InputEvent event);
    /// Changes the size of a headless screen.
    void Resize(Vec2i size);
    /// The triangles of the scene as it stands.
    const DrawList& Compose();
    /// A picture of the scene as it stands.
    Bitmap Capture();

    /// Raised last in every frame.
    Event<> frameEnded;

    struct Systems;
    Systems& systems() { return *_systems; }

private:
    std::unique_ptr<Systems> _systems;
};

} // namespace Engine
