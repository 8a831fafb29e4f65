#pragma once

#include "Engine/Scenes/Behaviour.h"

#include <vector>

namespace Palomir
{

/// Updates the systems that prepare work for the engine's `JobSystem`, the one added last first, and starts their
/// batch once per frame. It holds each system until that is removed or destroyed. A system's error ends the pass.
class JobSystemScheduler : public virtual Object
{
public:
    class IJobSystemSchedulerUpdateJob : public virtual Object
    {
    public:
        /// Answers how many jobs it scheduled.
        virtual int OnUpdate() = 0;
        virtual void OnLateUpdate() = 0;
    };

    /// Made on first use, together with the object that drives it.
    static Ref<JobSystemScheduler> Instance();

    /// A system is listed once, however often it is added.
    void AddUpdateJob(const Ref<IJobSystemSchedulerUpdateJob>& job);
    void RemoveUpdateJob(const Ref<IJobSystemSchedulerUpdateJob>& job);

    void OnUpdate();
    void OnLateUpdate();

    static inline int scheduleBatchedJobsCount = 0; ///< What the systems have reported so far in this pass.
    static inline bool hasInstance = false;

private:
    void ForEachJob(FunctionRef<void(IJobSystemSchedulerUpdateJob&)> visit);

    std::vector<Ref<IJobSystemSchedulerUpdateJob>>
        m_UpdatingJobs; ///< A removed system leaves an empty slot for a while.
};

/// Drives the scheduler's first pass.
class JobSystemSchedulerUpdate : public Behaviour
{
protected:
    void Update() override { JobSystemScheduler::Instance()->OnUpdate(); }
};

/// Drives the scheduler's late pass.
class JobSystemSchedulerLateUpdate : public Behaviour
{
protected:
    void LateUpdate() override { JobSystemScheduler::Instance()->OnLateUpdate(); }
};

} // namespace Palomir
