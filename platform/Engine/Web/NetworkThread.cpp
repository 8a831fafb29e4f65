/*
 * Runs web transfers on one thread around a curl multi handle. Callers queue jobs under a mutex
 * and wake the loop, which ends finished and abandoned jobs before it starts waiting ones. Jobs
 * move from the submitted list to the waiting list and then to the running list, and a lane caps
 * how many of its jobs run at once.
 */
#include "Engine/Web/NetworkThread.h"

#include "Engine/Web/Transfer.h"
#include "Engine/Web/WebLane.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>

namespace Engine::Detail
{
namespace
{

// A stall or an abort without a wake-up is noticed by looking, so the loop polls this often while
// jobs run.
constexpr int k_StallCheckMilliseconds = 50;
constexpr int k_IdleMilliseconds = 60'000;
constexpr long k_KeptConnections = 32;

} // namespace

NetworkThread& NetworkThread::Instance()
{
    return Immortal<NetworkThread>();
}

NetworkThread::NetworkThread()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_Multi = curl_multi_init();
    curl_multi_setopt(m_Multi, CURLMOPT_MAXCONNECTS, k_KeptConnections);
    m_Thread = std::thread(&NetworkThread::Run, this);
    std::atexit([] { Instance().Stop(); });
}

void NetworkThread::Submit(std::shared_ptr<Transfer> transfer, std::shared_ptr<WebLane> lane)
{
    {
        const std::scoped_lock lock(m_SubmittedMutex);
        m_Submitted.push_back({std::move(transfer), std::move(lane)});
    }
    Wake();
}

void NetworkThread::Wake()
{
    // This curl call may come from another thread, and one made just before the poll still ends
    // that poll at once.
    curl_multi_wakeup(m_Multi);
}

void NetworkThread::Stop()
{
    // The flag must be set before the wake-up, or the loop could go back to sleep for up to a
    // minute while `join` waits.
    m_IsStopping = true;
    Wake();
    m_Thread.join();
}

void NetworkThread::Run()
{
    while (!m_IsStopping)
    {
        int runningCount = 0;
        curl_multi_perform(m_Multi, &runningCount);
        // Ending jobs first frees their lane places for jobs started in the same round.
        EndCompletedJobs();
        EndAbandonedJobs();
        StartWaitingJobs();
        // A transfer that has just been added ends this wait at once.
        curl_multi_poll(m_Multi, nullptr, 0, m_Running.empty() ? k_IdleMilliseconds : k_StallCheckMilliseconds,
                        nullptr);
    }
}

void NetworkThread::StartWaitingJobs()
{
    {
        const std::scoped_lock lock(m_SubmittedMutex);
        m_Waiting.splice(m_Waiting.end(), m_Submitted);
    }
    m_Waiting.remove_if([](const Job& job) { return job.transfer->isAborted(); });

    for (auto next = m_Waiting.begin(); next != m_Waiting.end();)
    {
        // The iterator moves on first, because the job may be spliced into the other list or
        // erased below.
        const auto job = next++;
        if (job->lane)
        {
            if (job->lane->m_RunningCount >= job->lane->m_Width)
            {
                // A full lane holds back just its own jobs. Later jobs of other lanes can still
                // start.
                continue;
            }
            ++job->lane->m_RunningCount;
        }
        // The job joins the running list and its lane's count before curl can refuse it, since
        // `End` undoes both.
        m_Running.splice(m_Running.end(), m_Waiting, job);
        if (curl_multi_add_handle(m_Multi, job->transfer->Begin()) != CURLM_OK)
        {
            End(job, CURLE_FAILED_INIT);
        }
    }
}

void NetworkThread::EndCompletedJobs()
{
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_Multi, &left))
    {
        const auto isReported = [&](const Job& job) { return job.transfer->handle() == message->easy_handle; };
        // The result is read before `End` runs, because removing the handle invalidates the
        // message.
        End(std::ranges::find_if(m_Running, isReported), message->data.result);
    }
}

void NetworkThread::EndAbandonedJobs()
{
    for (auto next = m_Running.begin(); next != m_Running.end();)
    {
        const auto job = next++;
        if (job->transfer->isAborted())
        {
            End(job, CURLE_ABORTED_BY_CALLBACK);
        }
        else if (job->transfer->isStalled())
        {
            End(job, CURLE_OPERATION_TIMEDOUT);
        }
    }
}

void NetworkThread::End(Jobs::iterator job, int code)
{
    curl_multi_remove_handle(m_Multi, job->transfer->handle());
    job->transfer->End(code);
    if (job->lane)
    {
        --job->lane->m_RunningCount;
    }
    // Erasing comes last, since it destroys the job that the lines above still use.
    m_Running.erase(job);
}

} // namespace Engine::Detail
