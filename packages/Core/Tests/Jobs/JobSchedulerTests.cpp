/*
 * Steps frames to show how the scheduler runs its systems: OnUpdate from last to first, then
 * OnLateUpdate, with the reported work deciding whether queued jobs are started. Systems append to
 * a shared string, a name for an update and a dot for a late update, so one text shows the order
 * across passes.
 */
#include "Base/Errors.h"
#include "Core/Runtime/Jobs/JobSystemScheduler.h"
#include "Engine/Jobs/JobSystem.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gtest/gtest.h>

#include <thread>

namespace Palomir
{
namespace
{

using namespace TestSupport;

struct System : JobSystemScheduler::IJobSystemSchedulerUpdateJob
{
    System(char name, std::string* calls) : name(name), calls(calls) {}

    int OnUpdate() override
    {
        *calls += name;
        if (fails)
        {
            throw Error("boom");
        }
        // Removal comes before adding, so a system set as both its own removes and adds moves
        // itself to the end of the list.
        JobSystemScheduler::Instance()->RemoveUpdateJob(removes);
        if (adds)
        {
            JobSystemScheduler::Instance()->AddUpdateJob(adds);
        }
        return work;
    }

    void OnLateUpdate() override { *calls += '.'; }

    char name;
    std::string* calls;
    int work = 0;
    bool fails = false;
    Ref<System> removes;
    Ref<System> adds;
};

TEST(JobScheduler, RunsEachSystemOnceInReverseOrderAlsoWhenOneIsRemovedMeanwhile)
{
    std::string calls;
    const auto a = New<System>('a', &calls);
    const auto b = New<System>('b', &calls);
    const auto c = New<System>('c', &calls);
    // The second 'a' is ignored, giving "cba" and three dots. In the next frame 'c' removes 'a'
    // before its turn, which leaves "cb" and two dots.
    for (const auto& system : {a, b, a, c})
    {
        JobSystemScheduler::Instance()->AddUpdateJob(system);
    }
    StepFrame();
    c->removes = a;
    StepFrame();
    EXPECT_EQ(calls, "cba...cb..");
}

TEST(JobScheduler, StartsTheBatchOnlyWhenWorkWasReported)
{
    std::string calls;
    const auto system = New<System>('a', &calls);
    JobSystemScheduler::Instance()->AddUpdateJob(system);
    // Starts as the test's own thread, so the inequality below holds only if the job ran on
    // another one.
    std::thread::id worker = std::this_thread::get_id();
    const JobHandle job = JobSystem::Schedule([&] { worker = std::this_thread::get_id(); });
    StepFrame();
    // The system reported 0, so the job is still waiting after a whole frame.
    EXPECT_EQ(JobSystem::batchedJobCount(), 1);
    system->work = 3;
    ASSERT_TRUE(StepUntil([&] { return job.isCompleted(); }));
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_THROW(JobSystem::Schedule([] { throw Error("boom"); }).Complete(), Error);
}

TEST(JobScheduler, ASystemThatMovesItselfToTheEndRunsOncePerPass)
{
    std::string calls;
    const auto a = New<System>('a', &calls);
    const auto b = New<System>('b', &calls);
    const auto c = New<System>('c', &calls);
    JobSystemScheduler::Instance()->AddUpdateJob(a);
    JobSystemScheduler::Instance()->AddUpdateJob(b);
    // In the second pass the list is a, b, c. After 'c' runs, 'b' moves behind it, giving a, c, b;
    // the pass goes on to 'a' and must not run 'c' or 'b' again.
    b->removes = b;
    b->adds = b;
    a->adds = c;
    StepFrame();
    StepFrame();
    EXPECT_EQ(calls, "ba...cba...");
}

TEST(JobScheduler, AFailingSystemEndsThePassAndLeavesItsCountForTheNext)
{
    const TestSupport::LogCapture log;
    std::string calls;
    const auto a = New<System>('a', &calls);
    const auto b = New<System>('b', &calls);
    JobSystemScheduler::Instance()->AddUpdateJob(a);
    JobSystemScheduler::Instance()->AddUpdateJob(b);
    // 'b' runs first and reports 2, then 'a' throws. The pass ends before the batch starts, so the
    // 2 stays counted and the job stays queued, yet both late updates still run.
    a->fails = true;
    b->work = 2;
    JobSystem::Schedule([] {});
    StepFrame();
    EXPECT_EQ(calls, "ba..");
    EXPECT_EQ(JobSystemScheduler::scheduleBatchedJobsCount, 2);
    EXPECT_EQ(JobSystem::batchedJobCount(), 1);
    EXPECT_TRUE(log.Contains("boom"));

    a->fails = false;
    b->work = 0;
    // Nobody reports work this time; the 2 left over is enough to start the batch, and the count
    // returns to 0.
    StepFrame();
    EXPECT_EQ(JobSystemScheduler::scheduleBatchedJobsCount, 0);
    EXPECT_EQ(JobSystem::batchedJobCount(), 0);
}

} // namespace
} // namespace Palomir
