#pragma once

#include "engine/scene/Component.h"

#include <future>

namespace Velmor::Tessaline::Client {

/// Starts routines on the main thread for any other thread. It drains its queue once a frame, under the lock, so what
/// a routine's first step adds runs in the same drain. The first one made outlives scene loads.
class ThreadDispatcher final : public Engine::Component {
public:
    static Engine::Ref<ThreadDispatcher> instance();
    /// Makes the dispatcher unless there is one.
    static void Initialize();

    static void Enqueue(Engine::Routine routine);
    static void Enqueue(std::function<void()> action) { Enqueue(WrappeAction(std::move(action))); }
    /// The future gives true once the action has run, or the action's exception.
    static std::future<bool> EnqueueAsync(std::function<void()> action);

    static Engine::Routine WrappeAction(std::function<void()> action);

private:
    void OnCreate() override;
    void Update() override;
};

} // namespace Velmor::Tessaline::Client
