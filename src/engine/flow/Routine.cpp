/*
 * Makes the waits and drives nested routines. `Resume` goes down to the innermost routine first
 * and climbs back as each one returns, while `wait` reports the innermost one's condition. Timed
 * waits fix their due time when they are made.
 */
#include "engine/flow/Routine.h"

#include "engine/core/Time.h"

namespace Engine {

Wait Seconds(float seconds) {
    return {[due = Time::elapsed() + seconds] { return Time::elapsed() >= due; }};
}

Wait RealSeconds(float seconds) {
    return {[due = Time::sinceLaunch() + seconds] { return Time::sinceLaunch() >= due; }};
}

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    return {.endOfFrame = true};
}

Wait Until(std::function<bool()> condition) {
    return {std::move(condition)};
}

Wait Finished(Task task) {
    return {[task = std::move(task)] { return !task.running(); }};
}

Routine::~Routine() {
    if (_handle)
        _handle.destroy();
}

bool Routine::Resume(const Job& job) {
    promise_type& promise = _handle.promise();
    do {
        if (promise.inner && !promise.inner->Resume(job))
            return false;
        // The inner routine's code may have ended the job, in which case the outer body must not
        // go on.
        if (!job.running())
            return false;
        // Cleared before resuming, because the body may set a new inner routine, which the loop
        // then starts at once.
        promise.inner.reset();
        _handle.resume();
        // An inner failure leaves through every outer `Resume` without entering the outer bodies,
        // so a `try` around their `co_await` does not see it.
        if (promise.failure)
            std::rethrow_exception(promise.failure);
    } while (promise.inner);
    return _handle.done();
}

const Wait& Routine::wait() const {
    const promise_type& promise = _handle.promise();
    return promise.inner ? promise.inner->wait() : promise.wait;
}

} // namespace Engine
