#pragma once

#include <functional>
#include <future>

namespace Engine
{

/// A scheduled job. Dropping the handle does not cancel it.
class JobHandle
{
public:
    /// A default handle is complete.
    JobHandle() = default;
    explicit JobHandle(std::shared_future<void> result) : m_Result(std::move(result)) {}

    bool isCompleted() const;

    /// Starts the batch if need be, blocks until the job has run, and raises the job's error if it had one.
    void Complete() const;

private:
    std::shared_future<void> m_Result;
};

/// Runs work on worker threads. Jobs are gathered into a batch, because waking the workers has a cost. Call it from the
/// main thread, and give a job only plain values and `std::shared_ptr`s, never a `Ref`.
class JobSystem
{
public:
    /// Adds the job to the batch; it does not start yet.
    static JobHandle Schedule(std::function<void()> job);

    /// Hands the batch to the workers.
    static void ScheduleBatchedJobs();

    /// The jobs that have not been handed over yet.
    static int batchedJobCount();
};

} // namespace Engine
