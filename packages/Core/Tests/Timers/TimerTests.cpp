/*
 * Starts timers through the one timer behaviour and steps frames to see when they fire. The
 * interval picks a manager, and each manager walks its timers in passes, with coarser managers
 * passing less often. A stopped or used-up timer is first marked dead and is released by a later
 * pass, after which its handle reads `None`. Most edge cases here come from changing the list
 * between or during those passes.
 */
#include "Base/Errors.h"
#include "Core/Runtime/Timers/PmrTimerManagerBehavoiur.h"
#include "Engine/Frame/Time.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

class Timers : public testing::Test
{
protected:
    Ref<PmrTimerManagerBehavoiur> timers = PmrTimerManagerBehavoiur::Instance();
    int firings = 0;
    Action<> count = [this] { ++firings; };
};

TEST_F(Timers, TheIntervalChoosesTheManager)
{
    // The limits do not all fall the same way: exactly 0.1 and 0.25 stay with the finer manager,
    // while exactly 60 goes to the coarser one.
    const std::pair<float, int> cases[] = {{0.1f, 0},   {0.11f, 50}, {0.25f, 50},  {0.2500001f, 100},
                                           {0.5f, 250}, {1.0f, 500}, {59.9f, 500}, {60.0f, 1000}};
    for (const auto& [interval, id] : cases)
    {
        EXPECT_EQ(timers->GetTimerManager(interval)->timerManagerId, id) << interval;
    }
    // A frame timer is looked at in every frame however long its interval, so 60 does not send it
    // to manager 1000.
    EXPECT_EQ(timers->StartFrameTimer(60, count, 1).timerManager, timers->GetTimerManager(0));
}

TEST_F(Timers, FireTheirCountInRealTimeDespiteErrors)
{
    const LogCapture log;
    // With game time stopped, only real time can make the timer fire.
    Time::setTimeScale(0);
    const PmrTimer timer = timers->StartTimer(1, [] { throw Error("boom"); }, 3);
    EXPECT_EQ(timer.timerId, 1u);
    // Eleven steps make 2.75 seconds, enough for the firings at 1 and 2; the twelfth reaches 3. A
    // firing that raises is logged and still counts.
    StepFrames(11, 0.25f);
    EXPECT_EQ(log.Count("boom"), 2);
    EXPECT_EQ(timer.GetState(), PmrTimerState::Running);
    StepFrame(0.25f);
    EXPECT_EQ(log.Count("boom"), 3);
    EXPECT_EQ(timer.GetState(), PmrTimerState::None);
}

TEST_F(Timers, AResumedTimerFiresOnceAndCountsFromThen)
{
    const PmrTimer timer = timers->StartFrameTimer(1, count, 5);
    timer.Pause(true);
    // Ten seconds pass in one paused frame. The intervals missed are not made up for: the second
    // after resuming brings a single firing.
    StepFrame(10);
    EXPECT_EQ(timer.GetState(), PmrTimerState::Pause);
    timer.Pause(false);
    StepFrames(4, 0.25f);
    EXPECT_EQ(firings, 1);
}

TEST_F(Timers, StoppedTimersAreDeadUntilTheNextPass)
{
    const PmrTimer stopped = timers->DelayCall(0, count);
    const PmrTimer kept = timers->DelayCall(0.1f, count);
    // Stopping only marks the timer, which leaves the list of running ids at once. Both delays
    // belong to manager 0, so `StopAllTimers` below reaches the other one.
    stopped.Stop();
    EXPECT_EQ(stopped.GetState(), PmrTimerState::Dead);
    EXPECT_THAT(timers->GetTimerManager(0)->_GetRunningID(), testing::ElementsAre(kept.timerId));
    kept.timerManager->StopAllTimers();
    StepFrame(1);
    EXPECT_EQ(stopped.GetState(), PmrTimerState::None);
    EXPECT_EQ(firings, 0);
}

TEST_F(Timers, ACallbackMayStopItsWholeManagerAndStartAnother)
{
    // Both handles are declared ahead of the callback, which captures them by reference and runs
    // only after `first` is assigned.
    PmrTimer first;
    PmrTimer started;
    const PmrTimer older = timers->StartFrameTimer(0, count, 10);
    first = timers->StartFrameTimer(
        0,
        [&] {
            first.timerManager->StopAllTimers();
            started = timers->StartFrameTimer(0, count, 2);
        },
        10);
    StepFrame();
    // The list is walked from its end, so the older timer is reached after it was stopped.
    EXPECT_EQ(firings, 0);
    EXPECT_EQ(first.GetState(), PmrTimerState::None);
    EXPECT_EQ(older.GetState(), PmrTimerState::None);
    EXPECT_EQ(started.GetState(), PmrTimerState::Running);
    // An interval of 0 fires once in a pass, so two frames use up the count and the third adds
    // nothing.
    StepFrames(3);
    EXPECT_EQ(firings, 2);
    EXPECT_EQ(started.GetState(), PmrTimerState::None);
}

TEST_F(Timers, ATimerWithoutFiringsIsDeadUntilTheNextPass)
{
    const PmrTimer timer = timers->StartTimer(0.3f, count, 0);
    EXPECT_EQ(timer.GetState(), PmrTimerState::Dead);
    // This interval belongs to a manager that does not pass in every frame, so one frame is not
    // enough to release the timer.
    StepFrame();
    EXPECT_EQ(timer.GetState(), PmrTimerState::Dead);
    StepSeconds(0.2f);
    EXPECT_EQ(timer.GetState(), PmrTimerState::None);
    EXPECT_EQ(firings, 0);
}

TEST_F(Timers, ACoarseTimerFiresAtTheFirstPassOfItsManagerAfterItIsDue)
{
    constexpr float k_Frame = 1.0f / 60.0f;
    const float start = Time::realtimeSinceStartup();
    float delay = 0;
    const PmrTimer timer = timers->DelayCall(0.3f, [&] { delay = Time::realtimeSinceStartup() - start; });
    EXPECT_EQ(timer.timerManager, timers->GetTimerManager(0.4f));
    // Zero means not fired yet; the limit of one second ends the loop if it never does.
    while (delay == 0 && Time::realtimeSinceStartup() - start < 1)
    {
        StepFrame(k_Frame);
    }
    EXPECT_GE(delay, 0.3f);
    // The bound allows a wait of 0.1 for the next pass and one frame more, since a pass can only
    // happen on a frame.
    EXPECT_LE(delay, 0.4f + k_Frame);
}

TEST_F(Timers, ChangesAreNoticedWhileALongTimerIsAllThatWaits)
{
    const PmrTimer waiting = timers->StartFrameTimer(60, count, 1);
    // Lets the manager settle with nothing due for a minute. The new timer and the stop must both
    // take effect without waiting for that.
    StepFrames(2);
    timers->DelayCall(0, count);
    StepFrames(2);
    EXPECT_EQ(firings, 1);
    waiting.Stop();
    StepFrame();
    EXPECT_EQ(waiting.GetState(), PmrTimerState::None);
}

TEST_F(Timers, AReusedEntryIsNotBornPaused)
{
    PmrTimer first;
    // The timer pauses itself during its only firing, so its entry is released with the pause
    // still set; the next user must not inherit it.
    first = timers->DelayCall(0, [&] { first.Pause(true); });
    StepFrame();
    EXPECT_EQ(timers->DelayCall(0, count).GetState(), PmrTimerState::Running);
}

TEST_F(Timers, LateTimersWithALongIntervalFireAfterTheOthers)
{
    std::string order;
    timers->DelayCall(2, [&] { order += "update "; });
    timers->DelayCall(2, [&] { order += "late"; }, PmrTimerUpdateStage::eLateUpdate);
    // Both timers come due in the eighth frame, so the order shows the stage alone.
    StepFrames(8, 0.25f);
    EXPECT_EQ(order, "update late");
}

TEST_F(Timers, TimersStartedByACallbackWaitForTheNextPass)
{
    timers->DelayCall(0, [&] {
        // A hundred new timers make the list grow while it is being walked, and none may fire in
        // that same walk.
        for (int i = 0; i < 100; ++i)
        {
            timers->DelayCall(0, count);
        }
    });
    StepFrame();
    EXPECT_EQ(firings, 0);
    StepFrame();
    EXPECT_EQ(firings, 100);
}

} // namespace
} // namespace Palomir
