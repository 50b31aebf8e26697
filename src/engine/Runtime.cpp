/*
 * Builds the engine's systems, hands them out through their static current() functions and drives
 * them frame by frame. A file-level pointer names the one live Runtime, so it must exist before a
 * system is asked for. A frame takes input, steps and updates the stage and runs jobs, then draws,
 * and changes the scene and frees what ended after that. Window and Capture draw through the same
 * Compose.
 */
#include "engine/Runtime.h"

#include "engine/Systems.h"
#include "engine/core/Assets.h"
#include "engine/input/DesktopEvents.h"

#include <spdlog/spdlog.h>

#include <thread>

namespace Engine {
namespace {

Runtime* running = nullptr;

Runtime::Systems& Current() {
    return Runtime::current().systems();
}

void FreeEnded(Runtime::Systems& systems) {
    systems.scheduler.FreeEnded();
    systems.stage.FreeDestroyed();
    systems.world.ForgetDestroyed();
}

} // namespace

Audio& Audio::current() {
    return Current().audio;
}

FrameClock& FrameClock::current() {
    return Current().time;
}

Input& Input::current() {
    return Current().input;
}

Interface& Interface::current() {
    return Current().interface;
}

SceneDirector& SceneDirector::current() {
    return Current().director;
}

Scheduler& Scheduler::current() {
    return Current().scheduler;
}

Stage& Stage::current() {
    return Current().stage;
}

WorldRenderer& WorldRenderer::current() {
    return Current().world;
}

// The parameter is called given so that options below means the member, not the moved-from
// argument. screenSize reads window and options, so both must stay declared before it in Systems.
Runtime::Systems::Systems(Options given)
    : options(std::move(given)),
      window(options.headless ? nullptr : std::make_unique<Window>(options.title, options.size, false)),
      screenSize(window ? window->size() : options.size), time(options.clock), audio(!options.headless),
      director(options.buildOrder) {}

Runtime::Runtime(Options options) {
    if (running)
        throw std::logic_error("Only one Runtime may exist at a time");
    Assets::SetFolder(options.assets);
    _systems = std::make_unique<Systems>(std::move(options));
    // Set last: if Systems throws, no Runtime counts as running.
    running = this;
}

Runtime::~Runtime() {
    // The stage is cleared while running is still set, so a hook such as AudioSource::OnDisable
    // can still reach Audio::current().
    _systems->stage.ClearAll();
    _systems->scheduler.CancelIf([](const Job&) { return true; });
    FreeEnded(*_systems);
    running = nullptr;
}

Runtime& Runtime::current() {
    if (!running)
        throw std::logic_error("The engine is not running");
    return *running;
}

bool Runtime::exists() {
    return running != nullptr;
}

void Runtime::Run() {
    using Timer = std::chrono::steady_clock;
    constexpr auto frameLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::framesPerSecond;

    for (auto due = Timer::now(); !quitting();) {
        Frame();
        // The first scene comes in at the end of frame 1.
        if (_systems->time.frame == 2)
            spdlog::info("Drew the first scene");
        // A late frame moves the deadline to now, so lost time is not made up by a burst of
        // frames. With 16 ms frames, due at 100 and now at 130, the next is due at 130, not 116.
        due = std::max(due + frameLength, Timer::now());
        std::this_thread::sleep_until(due);
    }
}

void Runtime::Frame() {
    Systems& systems = *_systems;
    const bool visible = !systems.options.headless;
    if (visible) {
        // Or-ing keeps an earlier Quit(), which a plain assignment would wipe out.
        systems.quitting |= !PollDesktopEvents(*systems.window, systems.events);
        systems.screenSize = systems.window->size();
    }

    systems.time.Tick();
    systems.scheduler.BeginFrame();
    systems.stage.RunStarts();

    systems.input.BeginFrame();
    // The queue is emptied before the loop, so an event posted by a handler waits for the next
    // frame and does not grow the vector being walked.
    for (const InputEvent& event : std::exchange(systems.events, {})) {
        systems.input.Handle(event);
        Guard(typeid(Interface), [&] { systems.interface.Handle(event); });
    }

    // Starts run again here and before LateUpdate, so that objects made by input handlers, updates
    // or jobs are started before the next phase.
    systems.stage.RunStarts();
    while (systems.time.TakeFixedStep())
        systems.stage.FixedUpdate();
    systems.stage.Update();
    systems.scheduler.Step();
    systems.stage.RunStarts();
    systems.stage.LateUpdate();
    Guard(typeid(Interface), [&] { systems.interface.Update(); });

    if (visible) {
        systems.window->Render(Compose());
        systems.window->Present();
    }

    systems.scheduler.StepAtEndOfFrame();
    systems.director.ApplyPending();
    FreeEnded(systems);
    frameEnded.Raise();
}

void Runtime::Quit() {
    _systems->quitting = true;
}

bool Runtime::quitting() const {
    return _systems->quitting;
}

void Runtime::Post(InputEvent event) {
    _systems->events.push_back(std::move(event));
}

void Runtime::Resize(Vec2i size) {
    if (!_systems->options.headless || size == _systems->screenSize)
        return;
    _systems->screenSize = size;
    // The off-screen window has the old size; Capture opens another at the new one.
    _systems->window.reset();
}

const DrawList& Runtime::Compose() {
    DrawList& list = _systems->drawList;
    list.Reset(_systems->screenSize);
    _systems->world.Draw(list);
    Guard(typeid(Interface), [&] { _systems->interface.Draw(list); });
    return list;
}

Bitmap Runtime::Capture() {
    std::unique_ptr<Window>& window = _systems->window;
    if (!window)
        window = std::make_unique<Window>(_systems->options.title, _systems->screenSize, true);
    // The window is kept for later pictures. Frame still does not draw to it, as it tests headless
    // and not the window.
    window->Render(Compose());
    return window->ReadPixels();
}

} // namespace Engine
