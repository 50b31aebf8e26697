/*
 * Keeps a list of jobs and drives it frame by frame. `BeginFrame` fixes how many jobs are due,
 * `Step` and `StepAtEndOfFrame` run them through `StepGuarded`, and `FreeEnded` drops those that
 * have ended. Since `FreeEnded` shrinks the list, it must not come between `BeginFrame` and
 * `Step`, which trusts the count taken earlier.
 */
#include "engine/flow/Scheduler.h"

#include "engine/core/Guard.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

class RoutineJob final : public Job {
public:
    explicit RoutineJob(Routine routine) : _routine(std::move(routine)) {}

    void Resume() {
        if (_routine.Resume(*this))
            Cancel();
    }

private:
    void Step() override {
        // A wait without an `over` test lasts until the next step. End-of-frame waits are left to
        // the other pass, which can still pick them up in this same frame.
        if (const Wait& wait = _routine.wait(); !wait.endOfFrame && (!wait.over || wait.over()))
            Resume();
    }

    void StepAtEndOfFrame() override {
        if (_routine.wait().endOfFrame)
            Resume();
    }

    Routine _routine;
};

class DelayedCall final : public Job {
public:
    DelayedCall(float seconds, bool repeat, std::function<void()> callback)
        : _due(Time::elapsed() + seconds), _period(seconds), _repeat(repeat), _callback(std::move(callback)) {}

private:
    void Step() override {
        if (Time::elapsed() < _due)
            return;
        // Counting from the due time avoids drift: due at 1.0 with a period of 0.5 and called at
        // 1.1, it is next due at 1.5. After a stall until 3.0 it is due at 3.0, so missed calls do
        // not pile up.
        _due = std::max(_due + _period, Time::elapsed());
        if (!_repeat)
            Cancel();
        _callback();
    }

    double _due;
    float _period;
    bool _repeat;
    std::function<void()> _callback;
};

} // namespace

Job& Scheduler::Add(const Tracked& owner, std::unique_ptr<Job> job) {
    job->_owner = owner.lifeline();
    // A `type_info` lasts as long as the program, so a failure can be logged even when the owner
    // is gone.
    job->_ownerType = &typeid(owner);
    return *_jobs.emplace_back(std::move(job));
}

Task Scheduler::Run(const Tracked& owner, Routine routine) {
    auto& job = static_cast<RoutineJob&>(Add(owner, std::make_unique<RoutineJob>(std::move(routine))));
    // The routine runs up to its first wait right here, so the returned task may already have
    // ended.
    StepGuarded(job, [&] { job.Resume(); });
    return job;
}

Task Scheduler::Call(const Tracked& owner, float seconds, bool repeat, std::function<void()> callback) {
    return Add(owner, std::make_unique<DelayedCall>(seconds, repeat, std::move(callback)));
}

void Scheduler::CancelOwnedBy(const Tracked& owner) {
    CancelIf([lifeline = owner.lifeline()](const Job& job) { return job._owner == lifeline; });
}

void Scheduler::CancelIf(const std::function<bool(const Job&)>& matches) {
    // Cancelling only marks a job and leaves the list as it is, so a job may do this in the middle
    // of a step.
    for (const auto& job : _jobs)
        if (matches(*job))
            job->Cancel();
}

void Scheduler::StepFirst(size_t count, void (Job::*step)()) {
    for (size_t i = 0; i < count; ++i) {
        // A step may add jobs and make the list reallocate. Hence the index in place of an
        // iterator; the job itself stays put on the heap.
        Job& job = *_jobs[i];
        StepGuarded(job, [&] { (job.*step)(); });
    }
}

void Scheduler::StepGuarded(Job& job, const std::function<void()>& step) {
    try {
        if (job.running())
            step();
    } catch (const std::exception& failure) {
        job.Cancel();
        LogFailure(*job._ownerType, failure);
    }
}

void Scheduler::FreeEnded() {
    // Destroying a routine's locals may add jobs, so the ended ones leave the list first.
    std::vector<std::unique_ptr<Job>> ended;
    for (auto& job : _jobs)
        if (!job->running())
            ended.push_back(std::move(job));
    std::erase(_jobs, nullptr);
}

} // namespace Engine
