#include "Engine/Jobs/JobSystem.h"

#include "Base/Collections/Lists.h"
#include "Base/Objects/Lifetime.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine
{

namespace
{

/// The worker threads and their queue. It is made on first use and never destroyed, so the threads simply end with the
/// process and no exit-time destructor waits for them.
class Workers
{
public:
    static constexpr int k_ThreadCount = 2;

    Workers()
    {
        for (int index = 0; index < k_ThreadCount; ++index)
        {
            std::thread([this] { Work(); }).detach();
        }
    }

    void Post(std::packaged_task<void()> job)
    {
        {
            const std::scoped_lock lock(m_Mutex);
            m_Queue.push_back(std::move(job));
        }
        m_Ready.notify_one();
    }

private:
    void Work()
    {
        while (true)
        {
            std::packaged_task<void()> job;
            {
                std::unique_lock lock(m_Mutex);
                m_Ready.wait(lock, [this] { return !m_Queue.empty(); });
                job = std::move(m_Queue.front());
                m_Queue.pop_front();
            }
            // A packaged task keeps the job's error for its future.
            job();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Ready;
    std::deque<std::packaged_task<void()>> m_Queue;
};

std::vector<std::packaged_task<void()>>& Batch()
{
    return Immortal<std::vector<std::packaged_task<void()>>, JobSystem>();
}

} // namespace

bool JobHandle::isCompleted() const
{
    return !m_Result.valid() || m_Result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void JobHandle::Complete() const
{
    if (m_Result.valid())
    {
        JobSystem::ScheduleBatchedJobs();
        m_Result.get();
    }
}

JobHandle JobSystem::Schedule(std::function<void()> job)
{
    return JobHandle(Batch().emplace_back(std::move(job)).get_future());
}

void JobSystem::ScheduleBatchedJobs()
{
    for (std::packaged_task<void()>& task : Batch())
    {
        Immortal<Workers>().Post(std::move(task));
    }
    Batch().clear();
}

int JobSystem::batchedJobCount()
{
    return CountOf(Batch());
}

} // namespace Engine
