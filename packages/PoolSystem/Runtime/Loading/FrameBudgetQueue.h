#pragma once

#include "Base/Objects/Ref.h"
#include "Base/ScopeExit.h"
#include "Engine/Frame/Time.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Palomir
{

/// A first-in, first-out queue of pooled jobs, which have an `Execute` and a `Recycle`, worked off a few a frame.
template <class Job>
class FrameBudgetQueue
{
public:
    void Enqueue(Ref<Job> job) { m_Jobs.push_back(std::move(job)); }

    /// Runs jobs until the count is reached or more real time than that has passed; always one, if any waits. A job
    /// that raises is dropped, and the others wait for the next call.
    void Run(int maxCount, double maxMilliseconds)
    {
        constexpr double k_MillisecondsPerSecond = 1000.0;
        if (m_Jobs.empty())
        {
            return;
        }
        const double start = Time::preciseRealtime();
        const auto isInTime = [&] {
            return std::abs(Time::preciseRealtime() - start) * k_MillisecondsPerSecond <= maxMilliseconds;
        };

        int taken = 0;
        const ScopeExit dropTaken([&] { m_Jobs.erase(m_Jobs.begin(), m_Jobs.begin() + taken); });
        do
        {
            const Ref<Job> job = std::move(m_Jobs.begin()[taken++]);
            job->Execute();
            job->Recycle();
        }
        while (taken < std::ssize(m_Jobs) && taken < maxCount && isInTime());
    }

private:
    std::vector<Ref<Job>> m_Jobs;
};

} // namespace Palomir
