/*
 * Checks the shared time scale, the pooled clocks and the actions that run periodically. Pushed
 * scales are kept by key and multiplied into the engine's one scale, while a pooled clock has its
 * own scale and moves on only by the delta it is given. Periodic actions are grouped by period and
 * run as frames are stepped.
 */
#include "Base/Errors.h"
#include "Core/Runtime/Clocks/PmrTimeActionBehaviour.h"
#include "Core/Runtime/Clocks/PmrTimeUtils.h"
#include "Engine/Frame/Time.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gtest/gtest.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

TEST(Clocks, TheTimeScaleIsTheProductOfThePushedOnes)
{
    PmrTimeUtils::PushTimeScale(1, 0.5f);
    PmrTimeUtils::PushTimeScale(2, 0.5f);
    EXPECT_EQ(Time::timeScale(), 0.25f);
    EXPECT_THROW(PmrTimeUtils::PushTimeScale(3, -1), ArgumentError);
    // Key 1 is in use, so its 0.5 is replaced: 4 * 0.5 = 2.
    PmrTimeUtils::PushTimeScale(1, 4);
    EXPECT_EQ(Time::timeScale(), 2);
    PmrTimeUtils::PopTimeScale(1);
    float scale = 9;
    EXPECT_FALSE(PmrTimeUtils::GetTimeScale(1, scale));
    EXPECT_EQ(scale, 0);
    Time::setTimeScale(3);
    // An unknown key changes nothing, so the 3 set from outside stays; removing the last key then
    // writes 1.
    PmrTimeUtils::PopTimeScale(7);
    EXPECT_EQ(Time::timeScale(), 3);
    PmrTimeUtils::PopTimeScale(2);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST(Clocks, APooledClockScalesItsDeltaAtOnceAndComesBackFresh)
{
    const auto clock = PmrTime::Get();
    clock->setTimeScale(2);
    clock->Update(0.1f);
    EXPECT_FLOAT_EQ(clock->deltaTime(), 0.2f);
    // Changes the delta of the current step too, but not the time already counted.
    clock->setTimeScale(0);
    EXPECT_EQ(clock->deltaTime(), 0);
    EXPECT_FLOAT_EQ(clock->time(), 0.2f);
    clock->Recycle();
    EXPECT_EQ(PmrTime::Get(), clock);
    EXPECT_EQ(clock->time(), 0);
    EXPECT_EQ(clock->timeScale(), 1);
}

TEST(Clocks, PeriodsRoundUpToFixedSteps)
{
    const auto actions = PmrTimeActionBehaviour::Instance();
    int calls = 0;
    const Action<> count = [&] { ++calls; };
    actions->SetPmrTimeAction(count, 30);
    StepFrames(6);
    actions->RecyclePmrTimeAction(count, 30);
    StepFrames(6);
    // 30 becomes 40, two steps of 20, so six frames give three calls; the frames after the removal
    // add none.
    EXPECT_EQ(calls, 3);
    EXPECT_THROW(actions->RecyclePmrTimeAction(count, 31), KeyError);
}

TEST(Clocks, APeriodicErrorEndsTheStepAndLaterPeriodsWaitForTheNext)
{
    const LogCapture log;
    const auto actions = PmrTimeActionBehaviour::Instance();
    std::string calls;
    actions->SetPmrTimeAction(
        [&, failures = 0]() mutable {
            // Written before the throw, so the failed call shows as well.
            calls += 'a';
            if (failures++ == 0)
            {
                throw Error("boom");
            }
        },
        20);
    actions->SetPmrTimeAction([&] { calls += 'b'; }, 20);
    actions->SetPmrTimeAction([&] { calls += 'c'; }, 40);
    StepFrames(2);
    // The failure kept the others of its period and the next period from that step.
    EXPECT_EQ(calls, "aab");
    EXPECT_EQ(log.Count("boom"), 1);
    // The 40 period missed the first step, so only this one completes its two steps and calls c.
    StepFrame();
    EXPECT_EQ(calls, "aababc");
}

TEST(Clocks, ANewPeriodDuringTheWalkIsAnError)
{
    const LogCapture log;
    // The action adds a period while the periods are being walked through.
    PmrTimeActionBehaviour::Instance()->SetPmrTimeAction(
        [] { PmrTimeActionBehaviour::Instance()->SetPmrTimeAction([] {}, 99); }, 1);
    StepFrames(3);
    EXPECT_EQ(log.Count("InvalidOperationError"), 1);
}

} // namespace
} // namespace Palomir
