#pragma once

#include "engine/core/Clock.h"

#include <memory>

namespace Engine {

/// Cuts a `Clock`'s time into frames. The game reads it through `Time`.
struct FrameClock {
    static FrameClock& current();

    explicit FrameClock(std::shared_ptr<Clock> source) : clock(std::move(source)), lastTick(clock->Now()) {}

    void Tick();
    /// True once for each fixed step that is due.
    bool TakeFixedStep();

    std::shared_ptr<Clock> clock;
    Clock::Instant lastTick;
    int64_t frame = 0;
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double elapsed = 0;
    double sinceLaunch = 0;
    double fixedElapsed = 0;
};

} // namespace Engine
