/*
 * Checks the two dispose queues and the delayed release of reference-counted objects. The queues
 * are static: AddDisposable fills them and OnTick empties them, the main thread queue only after a
 * second of game time has built up. AutoRelease instead works off its entries as frames are
 * stepped, and at quit. Failing entries are mixed in to show that the rest is still disposed.
 */
#include "Base/Errors.h"
#include "Core/Runtime/Disposal/DisposeQueues.h"
#include "Core/Runtime/Disposal/MemoryManagerBehaviour.h"
#include "Engine/Application/Application.h"
#include "Engine/Frame/Time.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gtest/gtest.h>

#include <thread>

namespace Palomir
{
namespace
{

using namespace TestSupport;

struct Resource : RefObject, IDisposable
{
    // Starts with one reference, so a single release brings the count to zero and runs the action.
    explicit Resource(Action<> action) : onEnd(std::move(action)) { Retain(); }

    void DeleteSelf() override { onEnd(); }
    void Dispose() override { onEnd(); }

    Action<> onEnd;
};

void Fail()
{
    throw Error("boom");
}

TEST(Disposal, TheMainThreadQueueTakesFromThreadsAndDrainsOnceASecond)
{
    constexpr int k_Each = 500;
    int disposals = 0;
    std::vector<Ref<IDisposable>> batches[2];
    for (auto& batch : batches)
    {
        std::generate_n(std::back_inserter(batch), k_Each, [&] { return New<Resource>([&] { ++disposals; }); });
    }
    const auto handOver = [&](int batch) {
        for (auto& disposable : batches[batch])
        {
            PmrMainThreadDisposeQueue::AddDisposable(std::move(disposable));
        }
    };
    std::thread other(handOver, 0);
    handOver(1);
    // Both batches must be in before the first tick. The counter is a plain int, which is enough
    // because the actions run only in OnTick on this thread.
    other.join();

    StepFrame(0.5f);
    // Each tick adds the delta of the current frame: 0.5 is too little, and the second call makes
    // it 1 without another frame.
    PmrMainThreadDisposeQueue::OnTick();
    EXPECT_EQ(disposals, 0);
    PmrMainThreadDisposeQueue::OnTick();
    EXPECT_EQ(disposals, 2 * k_Each);
}

TEST(Disposal, TheMainThreadQueueWaitsForGameTime)
{
    int disposals = 0;
    PmrMainThreadDisposeQueue::AddDisposable(New<Resource>([&] { ++disposals; }));
    Time::setTimeScale(0);
    for (int frame = 0; frame < 120; ++frame)
    {
        StepFrame();
        PmrMainThreadDisposeQueue::OnTick();
    }
    EXPECT_EQ(disposals, 0);
    // The time scale is global, so it must be back at 1 for the rest of this test and for later
    // ones.
    Time::setTimeScale(1);
    int frames = 0;
    while (disposals == 0 && frames < 100)
    {
        StepFrame(1.0f / 60.0f);
        PmrMainThreadDisposeQueue::OnTick();
        ++frames;
    }
    EXPECT_EQ(disposals, 1);
    EXPECT_LE(frames, 61); // About a second: the sum of the frames' deltas may fall short of 1 by a rounding.
}

TEST(Disposal, AFailureLeavesTheRestQueued)
{
    int disposals = 0;
    PmrDelayDisposeQueue::AddDisposable(New<Resource>(&Fail));
    PmrDelayDisposeQueue::AddDisposable(New<Resource>([&] { ++disposals; }));
    EXPECT_THROW(PmrDelayDisposeQueue::OnTick(), Error);
    EXPECT_EQ(disposals, 0);
    // The failing entry left the queue before it ran, otherwise it would raise again here and
    // block the one behind it.
    PmrDelayDisposeQueue::OnTick();
    EXPECT_EQ(disposals, 1);
}

TEST(Disposal, TheMainThreadDrainTakesWhatItsDisposalsQueueAndGivesUpTheLockOnAFailure)
{
    std::string ended;
    const auto make = [&](char name) { return New<Resource>([&, name] { ended += name; }); };
    PmrMainThreadDisposeQueue::AddDisposable(New<Resource>([&] {
        ended += 'a';
        // Queues from inside the drain, so adding must not deadlock on the queue's own lock. The
        // failure stops the drain before c, which waits behind b.
        PmrMainThreadDisposeQueue::AddDisposable(make('c'));
    }));
    PmrMainThreadDisposeQueue::AddDisposable(New<Resource>(&Fail));
    PmrMainThreadDisposeQueue::AddDisposable(make('b'));
    StepFrame(1);
    EXPECT_THROW(PmrMainThreadDisposeQueue::OnTick(), Error);
    EXPECT_EQ(ended, "a");
    // Adds from another thread on purpose: if the failed drain had kept the lock, this thread
    // would block and join would never return.
    std::thread([late = Ref<IDisposable>(make('d'))]() mutable {
        PmrMainThreadDisposeQueue::AddDisposable(std::move(late));
    }).join();
    StepFrame(1);
    PmrMainThreadDisposeQueue::OnTick();
    EXPECT_EQ(ended, "abcd");
}

TEST(Disposal, DelayedReleasesSurviveAFailureAndAreFlushedAtQuit)
{
    const LogCapture log;
    std::string ended;
    const auto make = [&](char name) { return New<Resource>([&, name] { ended += name; }); };
    const auto shared = make('s');
    // The count goes to 2, and the delayed release brings it back to 1, so s never ends.
    shared->Retain();
    shared->AutoRelease();
    make('a')->AutoRelease();
    New<Resource>(&Fail)->AutoRelease();
    make('b')->AutoRelease();
    New<Resource>([&] { make('c')->AutoRelease(); })->AutoRelease(60);

    StepFrame(0.09f);
    EXPECT_EQ(ended, "");
    // The failure is logged and ends the work of this frame, which leaves b for a later one.
    StepFrame();
    EXPECT_EQ(ended, "a");
    StepFrames(3);
    EXPECT_EQ(ended, "ab");
    // Quitting does not wait for the 60 seconds, and c, queued while the flush is running, must be
    // flushed too.
    Application::NotifyQuit();
    EXPECT_EQ(ended, "abc");
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(shared->ReferencedCount(), 1);
}

} // namespace
} // namespace Palomir
