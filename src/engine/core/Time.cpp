/*
 * Advances the frame clock and answers the `Time` functions from the current one. `Tick` reads the
 * clock and stores the spans, and fixed steps then catch up with the scaled total. The frame
 * values hold still between ticks, while `Now` takes a fresh reading.
 */
#include "engine/core/Time.h"

#include "engine/core/FrameClock.h"

#include <algorithm>

namespace Engine {

void FrameClock::Tick() {
    // After a stall the game slows down for a moment in place of leaping.
    constexpr double longestFrame = 1.0 / 3;

    const Clock::Instant now = clock->Now();
    const double span = std::chrono::duration<double>(now - lastTick).count();
    lastTick = now;
    ++frame;
    // Real time takes the whole span and only the deltas are cut: a stall of 2 seconds adds 2
    // here, but about 0.33 to `elapsed` at scale 1.
    sinceLaunch += span;
    unscaledDelta = static_cast<float>(std::min(span, longestFrame));
    delta = unscaledDelta * scale;
    elapsed += delta;
}

bool FrameClock::TakeFixedStep() {
    // What is left over waits for later frames: from 0, an `elapsed` of 0.05 yields steps to 0.02
    // and 0.04, then false.
    if (fixedElapsed + Time::fixedDelta > elapsed)
        return false;
    fixedElapsed += Time::fixedDelta;
    return true;
}

namespace Time {

float delta() {
    return FrameClock::current().delta;
}

float unscaledDelta() {
    return FrameClock::current().unscaledDelta;
}

double elapsed() {
    return FrameClock::current().elapsed;
}

double sinceLaunch() {
    return FrameClock::current().sinceLaunch;
}

int64_t frame() {
    return FrameClock::current().frame;
}

float scale() {
    return FrameClock::current().scale;
}

void SetScale(float scale) {
    // A negative scale would run `elapsed` backwards. The new value shows in `delta` from the next
    // `Tick`.
    FrameClock::current().scale = std::max(scale, 0.f);
}

Instant Now() {
    return FrameClock::current().clock->Now();
}

double SecondsSince(Instant then) {
    return std::chrono::duration<double>(Now() - then).count();
}

Clock::Calendar Date() {
    return FrameClock::current().clock->Date();
}

bool simulated() {
    return FrameClock::current().clock->simulated();
}

} // namespace Time
} // namespace Engine
