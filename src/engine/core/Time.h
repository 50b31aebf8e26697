#pragma once

#include "engine/core/Clock.h"

/// Time as the running game sees it. Spans are seconds.
namespace Engine::Time {

using Instant = Clock::Instant;

inline constexpr int framesPerSecond = 60;
inline constexpr float fixedDelta = 0.02f;

/// The length of this frame, times the time scale.
float delta();
float unscaledDelta();
/// The sum of all `delta`s so far.
double elapsed();
/// Real time from the launch to the start of this frame.
double sinceLaunch();
int64_t frame();

float scale();
void SetScale(float scale);

/// The local clock: monotonic, unscaled, and strictly rising between any two reads.
Instant Now();
double SecondsSince(Instant then);
/// The calendar clock, in UTC.
Clock::Calendar Date();
bool simulated();

} // namespace Engine::Time
