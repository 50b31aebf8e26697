#pragma once

#include <functional>
#include <map>
#include <mutex>

namespace Platform {

/// Holds the stand-ins' answers back until a later frame, as a real service would. A service may post from any
/// thread; the callbacks run on the thread that advances the queue, the main one.
class CallbackQueue {
public:
    void Post(std::function<void()> callback, double delaySeconds = 0);

    /// Runs what is due, oldest first. What those callbacks post waits for the next call.
    void Advance(double seconds);

private:
    std::mutex _mutex;
    double _now = 0;
    std::multimap<double, std::function<void()>> _waiting;
};

/// Calls a handler that may be unset, and that may replace itself while it runs.
template <class... Parameters, class... Arguments>
void Raise(std::function<void(Parameters...)> handler, Arguments&&... arguments) {
    if (handler)
        handler(std::forward<Arguments>(arguments)...);
}

} // namespace Platform
