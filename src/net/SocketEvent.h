#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Velmor::Tessaline::Client {

/// An event that is raised on the socket thread. A handler may still be running when `Unsubscribe` returns, so it
/// must not touch its owner: it hands a `Ref` on to the main thread, through `ThreadDispatcher`.
class SocketEvent {
public:
    void Subscribe(const void* owner, std::function<void()> handler) {
        const std::lock_guard lock(_lock);
        _handlers.emplace_back(owner, std::move(handler));
    }

    void Unsubscribe(const void* owner) {
        const std::lock_guard lock(_lock);
        std::erase_if(_handlers, [owner](const auto& entry) { return entry.first == owner; });
    }

    void Raise() const {
        std::unique_lock lock(_lock);
        const auto handlers = _handlers;
        lock.unlock();
        for (const auto& [owner, handler] : handlers)
            handler();
    }

private:
    mutable std::mutex _lock;
    std::vector<std::pair<const void*, std::function<void()>>> _handlers;
};

} // namespace Velmor::Tessaline::Client
