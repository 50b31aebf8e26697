#pragma once

#include "engine/scene/Component.h"

namespace Velmor::Tessaline::Client {

/// Carries frames from the socket thread to the main thread, one batch in each engine frame.
class Threading final : public Engine::Component {
public:
    /// Any thread may call it.
    static void ExecuteOnMainThread(std::function<void()> action);
    /// Runs what has gathered, without the lock. What is added meanwhile waits for the next call.
    static void UpdateMain();

private:
    void Update() override { UpdateMain(); }
};

} // namespace Velmor::Tessaline::Client
