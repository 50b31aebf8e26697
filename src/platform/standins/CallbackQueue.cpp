/*
 * Keeps callbacks by due time on a clock that moves only in Advance, which takes out those due and
 * then runs them.
 */
#include "platform/standins/CallbackQueue.h"

#include <spdlog/spdlog.h>

#include <vector>

namespace Platform {

void CallbackQueue::Post(std::function<void()> callback, double delaySeconds) {
    if (!callback)
        return;
    const std::scoped_lock lock(_mutex);
    _waiting.emplace(_now + delaySeconds, std::move(callback));
}

void CallbackQueue::Advance(double seconds) {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(_mutex);
        _now += seconds;
        while (!_waiting.empty() && _waiting.begin()->first <= _now)
            due.push_back(std::move(_waiting.extract(_waiting.begin()).mapped()));
    }
    // The callbacks run after the lock is released, since one that calls Post would otherwise lock
    // the same non-recursive mutex again.
    for (const auto& callback : due) {
        try {
            callback();
        } catch (const std::exception& failure) {
            spdlog::error("A service callback failed: {}", failure.what());
        }
    }
}

} // namespace Platform
