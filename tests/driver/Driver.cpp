/*
 * Plays the user for tests: input is posted to the runtime and frames are run so that the scene
 * can react. Time moves only through Step, by exactly the length given, and the waiting methods
 * repeat such steps until something holds or a limit is reached. Objects are looked up by path,
 * and only active ones count.
 */
#include "driver/Driver.h"

#include "engine/graphics/Bitmap.h"
#include "engine/scene/Scenes.h"
#include "support/Folders.h"

#include <fmt/format.h>

namespace Testing {

using namespace Engine;
using Phase = PointerEvent::Phase;

namespace {

constexpr int gestureSteps = 8;

std::vector<Ref<Object>> ActiveMatches(std::string_view path) {
    auto matches = Scenes::root().FindAll(path);
    std::erase_if(matches, [](const Ref<Object>& match) { return !match->active(); });
    return matches;
}

} // namespace

std::shared_ptr<Clock> Driver::MakeClock() {
    using namespace std::chrono;
    return std::make_shared<Clock>(sys_days(2026y / June / 1) + 12h);
}

void Driver::Step(Span length) {
    // The clock goes first, so that BeforeFrame and the frame already see the new time.
    _clock->Advance(length);
    BeforeFrame();
    Runtime::current().Frame();
}

void Driver::RunFor(Span span) {
    for (; span > 0ns; span -= waitingFrameLength)
        Step(std::min(span, waitingFrameLength));
}

void Driver::RunUntil(const std::function<bool()>& condition, Span limit) {
    // The condition is tested before any frame, so one that already holds costs no time.
    for (Span waited = 0ns; !condition(); waited += waitingFrameLength) {
        if (waited >= limit)
            throw std::runtime_error(fmt::format("Waited {} s in vain", waited / 1s));
        Step(waitingFrameLength);
    }
}

void Driver::Send(InputEvent event) {
    Runtime::current().Post(std::move(event));
    Step();
}

void Driver::TapAt(Vec2 point) {
    // Posted without a frame of its own, so the pointer arrives and goes down in the same frame.
    // The release gets its own frame, and one more follows for what the tap sets off.
    Runtime::current().Post(PointerEvent{Phase::Move, point});
    Send(PointerEvent{Phase::Down, point});
    Send(PointerEvent{Phase::Up, point});
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Runtime::current().Post(PointerEvent{Phase::Move, from});
    Send(PointerEvent{Phase::Down, from});
    // Starts at an eighth of the way, and the last step lands on the target itself.
    for (int i = 1; i <= gestureSteps; ++i)
        Send(PointerEvent{Phase::Move, glm::mix(from, to, static_cast<float>(i) / gestureSteps)});
    // The pointer rests before it is released, so the release does not follow directly on a
    // movement.
    RunFor(300ms);
    Send(PointerEvent{Phase::Up, to});
    Step();
}

void Driver::Wheel(Vec2 point, float notches) {
    Send(WheelEvent{{0, notches}, point});
}

void Driver::Pinch(Vec2 center, float fromDistance, float toDistance) {
    const auto send = [&](Phase phase, float distance) {
        // The first finger is only posted and the second is sent, so both are handled in one
        // frame. A distance of 100 puts them 50 to the left and right of the centre.
        Runtime::current().Post(PointerEvent{phase, center - Vec2(distance / 2, 0), 0});
        Send(PointerEvent{phase, center + Vec2(distance / 2, 0), 1});
    };
    send(Phase::Down, fromDistance);
    for (int i = 1; i <= gestureSteps; ++i)
        send(Phase::Move, glm::mix(fromDistance, toDistance, static_cast<float>(i) / gestureSteps));
    send(Phase::Up, toDistance);
}

void Driver::Type(std::string text) {
    Send(TextEvent{std::move(text)});
}

void Driver::Press(Key key, bool control, bool shift) {
    Send(KeyEvent{key, shift, control});
}

Ref<Object> Driver::Find(std::string_view path, int index) const {
    const auto matches = ActiveMatches(path);
    // The index counts active matches only, and the message tells how many there were.
    if (index >= std::ssize(matches))
        throw std::runtime_error(fmt::format("\"{}\" is shown {} times", path, matches.size()));
    return matches.at(index);
}

int Driver::Count(std::string_view path) const {
    return static_cast<int>(ActiveMatches(path).size());
}

void Driver::WaitFor(std::string_view path, Span limit) {
    for (Span waited = 0ns; !Shown(path) && waited < limit; waited += waitingFrameLength)
        Step(waitingFrameLength);
    // The loop ends quietly at the limit, and it is this lookup that throws if the object is still
    // not shown.
    Find(path);
}

void Driver::Screenshot(const std::string& name) {
    const auto file = SourcePath("build/screenshots") / (name + ".png");
    create_directories(file.parent_path());
    Runtime::current().Capture().SavePng(file);
}

} // namespace Testing
