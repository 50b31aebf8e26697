/*
 * Shows a smoothed frame rate: each Update gives the unscaled frame time to Record, which keeps
 * the latest rates in a ring buffer and averages them.
 */
#include "samples/FPSCounter.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

#include <numeric>

namespace Velmor::Tarrowind::Samples {

REGISTER_COMPONENT(FPSCounter);

void FPSCounter::Describe(Engine::Fields& fields) {
    fields.Add(FIELDS(frameRange));
}

// A frame time of 0 counts as rate 0, and the cap keeps the cast in range. Slots not yet filled
// count as 0: with 60 slots and frames of 1/64 s, the first answers are 64 / 60 = 1 and 128 / 60 =
// 2.
int32_t FPSCounter::Record(float frameSeconds) {
    _fpsBuffer.resize(std::max(frameRange, 1));
    const double rate = frameSeconds > 0 ? 1 / frameSeconds : 0;
    _fpsBuffer[_fpsBufferIndex] = static_cast<int32_t>(std::min<double>(rate, INT32_MAX));
    _fpsBufferIndex = (_fpsBufferIndex + 1) % _fpsBuffer.size();
    return static_cast<int32_t>(std::accumulate(_fpsBuffer.begin(), _fpsBuffer.end(), int64_t{0}) /
                                std::ssize(_fpsBuffer));
}

void FPSCounter::Update() {
    object().Get<Engine::Text>()->SetText(std::to_string(Record(Engine::Time::unscaledDelta())));
}

} // namespace Velmor::Tarrowind::Samples
