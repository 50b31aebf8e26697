#include "engine/core/Clock.h"

#include <algorithm>

namespace Engine {

using namespace std::chrono;

Clock::Instant Clock::Now() const {
    // The head start keeps readings clear of the default instant, which callers use for "long ago".
    constexpr nanoseconds headStart = 24h;
    const int64_t actual = headStart.count() +
                           (_simulated ? _elapsed.load() : nanoseconds(steady_clock::now().time_since_epoch()).count());

    int64_t last = _lastReading;
    int64_t reading = 0;
    do
        reading = std::max(actual, last + 1);
    while (!_lastReading.compare_exchange_weak(last, reading));
    return Instant(nanoseconds(reading));
}

Clock::Calendar Clock::Date() const {
    return _simulated ? _start + nanoseconds(_elapsed.load()) : system_clock::now();
}

} // namespace Engine
