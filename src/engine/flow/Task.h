#pragma once

#include "engine/core/Ref.h"

namespace Engine {

/// Work that goes on over several frames: a routine, a delayed call or a tween. It ends with its owner.
class Job : public Tracked {
public:
    void Cancel() { Expire(); }
    bool running() const { return alive() && _owner; }

private:
    friend class Scheduler;

    /// Runs once a frame, after the updates. The job ends itself with `Cancel`.
    virtual void Step() = 0;
    virtual void StepAtEndOfFrame() {}

    Lifeline _owner;
    const std::type_info* _ownerType = nullptr;
};

/// A handle to a `Job`. Dropping it leaves the job running.
class Task {
public:
    Task() = default;
    Task(Job& job) : _job(&job) {}

    bool running() const { return _job && _job->running(); }
    /// The job goes no further and does not complete. Harmless when it has ended.
    void Cancel() const {
        if (_job)
            _job->Cancel();
    }

private:
    Ref<Job> _job;
};

} // namespace Engine
