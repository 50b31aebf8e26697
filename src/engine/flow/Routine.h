#pragma once

#include "engine/flow/Task.h"

#include <coroutine>
#include <functional>
#include <utility>

namespace Engine {

/// What a routine waits for with `co_await`. Every wait lasts at least until the next frame, except `EndOfFrame`.
struct Wait {
    std::function<bool()> over;
    bool endOfFrame = false;
};

/// Scaled time.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
Wait EndOfFrame();
Wait Until(std::function<bool()> condition);
/// Until a tween, delayed call or other routine has ended or was cancelled.
Wait Finished(Task task);

/// A coroutine that waits on frames. `Component::Run` starts one; a routine runs another with `co_await`.
///
/// Write routines as member or free functions and take their arguments by value: neither references nor a lambda's
/// captures survive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }
        std::suspend_always await_transform(Routine&& next) {
            inner = std::make_unique<Routine>(std::move(next));
            return {};
        }

        Wait wait;
        std::unique_ptr<Routine> inner;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine();

    /// Runs on to the next wait, if `job` is still running by then. True when the routine has returned.
    bool Resume(const Job& job);
    /// What the innermost routine waits for.
    const Wait& wait() const;

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

} // namespace Engine
