#include "Engine/Jobs/JobSystem.h"

#include "Base/Collections/Lists.h"
#include "Base/Objects/Lifetime.h"

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

#include <chrono>
#include <vector>

namespace Engine
{

namespace
{

struct Workers
{
    static constexpr std::size_t k_ThreadCount = 2;

    boost::asio::thread_pool pool{k_ThreadCount};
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
        boost::asio::post(Immortal<Workers>().pool, [job = std::move(task)]() mutable { job(); });
    }
    Batch().clear();
}

int JobSystem::batchedJobCount()
{
    return CountOf(Batch());
}

} // namespace Engine
