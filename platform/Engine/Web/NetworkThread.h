#pragma once

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace Engine
{
class WebLane;
}

namespace Engine::Detail
{

class Transfer;

/// The one thread that runs every transfer, over shared connections. It starts with the first request and is stopped
/// when the process exits, before the libraries under it are torn down.
class NetworkThread
{
public:
    static NetworkThread& Instance();

    /// Use `Instance`.
    NetworkThread();

    /// The lane may be null.
    void Submit(std::shared_ptr<Transfer> transfer, std::shared_ptr<WebLane> lane);
    /// Makes the thread look at its transfers and lanes again.
    void Wake();

private:
    struct Job
    {
        std::shared_ptr<Transfer> transfer;
        std::shared_ptr<WebLane> lane;
    };
    using Jobs = std::list<Job>;

    void Run();
    void Stop();
    void StartWaitingJobs();
    void EndCompletedJobs();
    void EndAbandonedJobs();
    void End(Jobs::iterator job, int code);

    void* m_Multi = nullptr;
    std::atomic<bool> m_IsStopping = false;

    std::mutex m_SubmittedMutex;
    Jobs m_Submitted;

    Jobs m_Waiting;
    Jobs m_Running;
    std::thread m_Thread;
};

} // namespace Engine::Detail
