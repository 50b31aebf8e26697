#pragma once

#include "engine/flow/Routine.h"

#include <vector>

namespace Engine {

/// Steps all jobs in the order in which they were added, each from the frame after the one that added it.
class Scheduler {
public:
    static Scheduler& current();

    Job& Add(const Tracked& owner, std::unique_ptr<Job> job);
    Task Run(const Tracked& owner, Routine routine);
    Task Call(const Tracked& owner, float seconds, bool repeat, std::function<void()> callback);

    void CancelOwnedBy(const Tracked& owner);
    void CancelIf(const std::function<bool(const Job&)>& matches);

    void BeginFrame() { _due = _jobs.size(); }
    void Step() { StepFirst(_due, &Job::Step); }
    void StepAtEndOfFrame() { StepFirst(_jobs.size(), &Job::StepAtEndOfFrame); }
    /// Must come before their owners are freed: a routine's locals may still refer to them.
    void FreeEnded();

private:
    void StepFirst(size_t count, void (Job::*step)());
    static void StepGuarded(Job& job, const std::function<void()>& step);

    std::vector<std::unique_ptr<Job>> _jobs;
    size_t _due = 0;
};

} // namespace Engine
