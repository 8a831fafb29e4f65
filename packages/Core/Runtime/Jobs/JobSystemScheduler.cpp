/*
 * Runs the listed systems in an update pass and a late pass, driven by two behaviours on one
 * object that is kept across scene loads. Removal only empties a slot, and whichever pass comes to
 * it next drops it.
 */
#include "Core/Runtime/Jobs/JobSystemScheduler.h"

#include "Base/Collections/Lists.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Jobs/JobSystem.h"
#include "Engine/Scenes/Scene.h"

namespace Palomir
{

PMR_REFLECT(JobSystemSchedulerUpdate, Behaviour)
{
}

PMR_REFLECT(JobSystemSchedulerLateUpdate, Behaviour)
{
}

Ref<JobSystemScheduler> JobSystemScheduler::Instance()
{
    auto& s_Instance = Immortal<Ref<JobSystemScheduler>, JobSystemScheduler>();
    if (!s_Instance)
    {
        // Stored before the driver is built, so a call to `Instance` during the building finds
        // this scheduler instead of starting another.
        s_Instance = New<JobSystemScheduler>();
        const auto driver = SceneObject::Create("JobSystemScheduler");
        Scenes::KeepAcrossLoads(driver);
        driver->AddComponent<JobSystemSchedulerUpdate>();
        driver->AddComponent<JobSystemSchedulerLateUpdate>();
        hasInstance = true;
    }
    return s_Instance;
}

void JobSystemScheduler::AddUpdateJob(const Ref<IJobSystemSchedulerUpdateJob>& job)
{
    AddUnique(m_UpdatingJobs, job);
}

void JobSystemScheduler::RemoveUpdateJob(const Ref<IJobSystemSchedulerUpdateJob>& job)
{
    // Emptied rather than erased, so that a pass in progress keeps its place.
    if (const int index = IndexOf(m_UpdatingJobs, job); index >= 0)
    {
        m_UpdatingJobs[index] = nullptr;
    }
}

void JobSystemScheduler::OnUpdate()
{
    ForEachJob([](IJobSystemSchedulerUpdateJob& job) { scheduleBatchedJobsCount += job.OnUpdate(); });
    // Reports of 2, 0 and 3 add up to 5 and lead to one call; a total of 0 leads to none.
    if (scheduleBatchedJobsCount > 0)
    {
        JobSystem::ScheduleBatchedJobs();
    }
    scheduleBatchedJobsCount = 0;
}

void JobSystemScheduler::OnLateUpdate()
{
    ForEachJob([](IJobSystemSchedulerUpdateJob& job) { job.OnLateUpdate(); });
}

void JobSystemScheduler::ForEachJob(FunctionRef<void(IJobSystemSchedulerUpdateJob&)> visit)
{
    // Going backwards, removing a slot shifts only those already visited: with A, empty, C, the
    // walk visits C, drops slot 1 and then visits A.
    for (int i = CountOf(m_UpdatingJobs) - 1; i >= 0; --i)
    {
        // The copy still refers to the system when it removes itself and so empties its slot while
        // running.
        if (const Ref job = At(m_UpdatingJobs, i))
        {
            visit(*job);
        }
        else
        {
            RemoveAt(m_UpdatingJobs, i);
        }
    }
}

} // namespace Palomir
