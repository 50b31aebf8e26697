#pragma once

#include "engine/Runtime.h"
#include "engine/scene/Object.h"

namespace Testing {

using namespace std::chrono_literals;

/// Plays a headless engine as a person would: on its simulated clock, by pointer and keys.
/// What cannot be done throws, which fails the test with the reason.
class Driver {
public:
    using Span = std::chrono::nanoseconds;

    static constexpr Span frameLength = Span(1s) / 60;
    /// Waits take longer frames, to be over sooner. A battle still gets one for each of its steps.
    static constexpr Span waitingFrameLength = 50ms;

    /// A simulated clock on a fixed day.
    static std::shared_ptr<Engine::Clock> MakeClock();

    explicit Driver(std::shared_ptr<Engine::Clock> clock) : _clock(std::move(clock)) {}
    virtual ~Driver() = default;

    Engine::Clock& clock() { return *_clock; }

    void Step(Span length = frameLength);
    void RunFor(Span span);
    void RunUntil(const std::function<bool()>& condition, Span limit = 10s);

    // By screen pixels.
    void TapAt(Engine::Vec2 point);
    /// Comes to rest before it lets go, so nothing glides on.
    void Drag(Engine::Vec2 from, Engine::Vec2 to);
    void Wheel(Engine::Vec2 point, float notches);
    /// Two fingers, from one distance apart to another.
    void Pinch(Engine::Vec2 center, float fromDistance, float toDistance);
    void Type(std::string text);
    void Press(Engine::Key key, bool control = false, bool shift = false);

    // By the names of active objects, as `Object::Find` takes them. `index` picks among several matches.
    Engine::Ref<Engine::Object> Find(std::string_view path, int index = 0) const;
    int Count(std::string_view path) const;
    bool Shown(std::string_view path) const { return Count(path) > 0; }
    void WaitFor(std::string_view path, Span limit = 10s);

    /// Taps where the widget is drawn, after scrolling to it. Gives a panel a moment to arrive, and then fails on a
    /// widget that is hidden, covered or off the screen.
    void Tap(std::string_view path, int index = 0);
    void Tap(const Engine::Ref<Engine::Object>& widget);
    /// Taps an input field and replaces its text by typing.
    void Fill(std::string_view path, std::string text);
    /// Of the first shown text or input field at or below the object.
    std::string Text(std::string_view path, int index = 0) const;
    /// The shown texts that leave their box or lack a glyph, as "path: text".
    std::vector<std::string> BrokenTexts() const;

    /// Saves build/screenshots/<name>.png.
    void Screenshot(const std::string& name);

protected:
    /// Runs before each frame: the place to let the world outside the engine catch up.
    virtual void BeforeFrame() {}

private:
    void Send(Engine::InputEvent event);

    std::shared_ptr<Engine::Clock> _clock;
};

} // namespace Testing
