#pragma once

#include <atomic>
#include <chrono>

namespace Engine {

/// The source of real and calendar time: the machine's, or a simulated one that only `Advance` moves.
/// Any thread may read it.
class Clock {
public:
    using Calendar = std::chrono::system_clock::time_point;
    /// A reading of the local clock. The default value lies before every reading.
    using Instant = std::chrono::steady_clock::time_point;

    /// The machine's clock.
    Clock() = default;
    /// A simulated clock that stands at `start`.
    explicit Clock(Calendar start) : _simulated(true), _start(start) {}

    bool simulated() const { return _simulated; }
    void Advance(std::chrono::nanoseconds span) { _elapsed += span.count(); }

    /// Monotonic, and later than every earlier reading.
    Instant Now() const;
    Calendar Date() const;

private:
    bool _simulated = false;
    Calendar _start;
    std::atomic<int64_t> _elapsed = 0;
    mutable std::atomic<int64_t> _lastReading = 0;
};

} // namespace Engine
