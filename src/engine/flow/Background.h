#pragma once

#include "engine/core/Time.h"
#include "engine/flow/Routine.h"

#include <future>

namespace Engine {

/// Whether work on another thread has its result. Simulated time stands still for it, so that runs repeat exactly.
template <class Future>
bool IsReady(const Future& future) {
    if (Time::simulated())
        future.wait();
    return future.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

/// `co_await Ready(future)`, after which `future.get()` does not block.
template <class Future>
Wait Ready(const Future& future) {
    return Until([&future] { return IsReady(future); });
}

} // namespace Engine
