/*
 * Steps frames through an animator player and compares one ordered log, into which the probe clip
 * writes its hooks and the animator's events write theirs. Several tests drop the calls made by
 * `Play` with `TakeCalls`, so that the next check sees only what the frames added.
 */
#include "AI/TimeSequence/Runtime/Animators/PmrSettings.h"
#include "AI/TimeSequence/Runtime/Animators/PmrTimeSequenceAnimatorPlayer.h"
#include "AI/TimeSequence/Tests/Sequences.h"
#include "Engine/Frame/Time.h"
#include "Engine/Routines/RunningRoutine.h"
#include "Engine/Scenes/Instantiate.h"
#include "Engine/Scenes/SceneObject.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;

class TimeSequenceAnimator : public testing::Test
{
protected:
    TimeSequenceAnimator()
    {
        // The clip runs from 0 to 1, so the tests below reach its end at time 1.
        PmrExtension::AddClip(animator, ProbeClip::Make("a", 0.0f, 1.0f));
        animator->events.onPlay += [] { Calls().emplace_back("play"); };
        animator->events.onStop += [] { Calls().emplace_back("stop"); };
        animator->events.onComplete += [] { Calls().emplace_back("complete"); };
        animator->events.onOneLoopCompleted += [] { Calls().emplace_back("loop"); };
    }

    const Ref<PmrTimeSequenceAnimatorPlayer> animator =
        SceneObject::Create()->AddComponent<PmrTimeSequenceAnimatorPlayer>();
};

TEST_F(TimeSequenceAnimator, PlaysPausesAndCompletes)
{
    animator->Play([] { Calls().emplace_back("callback"); });
    const RoutineHandle waiting = animator->StartRoutine(animator->WaitForComplete());
    StepFrame(0.5f);
    animator->Pause();
    StepFrame(0.5f);
    animator->Resume();
    EXPECT_FALSE(waiting->isDone());
    // The paused half second does not count, so the first step goes from 0.5 to 1.25 and is cut to
    // 1. The second step must add nothing to the log.
    StepFrames(2, 0.75f);
    EXPECT_THAT(Calls(),
                ElementsAre("a enter", "a 0", "play", "a 0.5", "a 1", "a exit", "callback", "complete", "a completed"));
    EXPECT_TRUE(waiting->isDone());
    // Waiting on an animator that has already completed must end at once instead of hanging.
    EXPECT_TRUE(animator->StartRoutine(animator->WaitForComplete())->isDone());
}

TEST_F(TimeSequenceAnimator, LoopsFromZeroUntilStopped)
{
    animator->setLoop(true);
    animator->Play();
    TakeCalls();
    StepFrame(1.5f);
    // The first step overshoots the lap by 0.5, but the new lap starts from zero: this step shows
    // 0.25 and not 0.75.
    StepFrame(0.25f);
    animator->Stop();
    StepFrame();
    EXPECT_THAT(Calls(), ElementsAre("a 1", "a exit", "loop", "a broken", "a enter", "a 0.25", "stop"));
    EXPECT_EQ(animator->TimelineTime(), 0.0f);
}

TEST_F(TimeSequenceAnimator, ALapListenerCanPlayItAgainOrStopIt)
{
    int laps = 0;
    // The first lap calls `Play` and the second `Stop`, both from inside the event. The restart
    // then comes from the listener, within the same frame, and the clip hears no "broken" as it
    // does in a plain loop.
    animator->events.onOneLoopCompleted += [&] { ++laps == 1 ? animator->Play() : animator->Stop(); };
    animator->setLoop(true);
    animator->Play();
    TakeCalls();
    StepFrame(1.5f);
    EXPECT_THAT(TakeCalls(), ElementsAre("a 1", "a exit", "loop", "a enter", "a 0", "play"));
    StepFrame(1.0f);
    // This extra frame shows that a stop from inside the lap event holds and that no further lap
    // begins.
    StepFrame();
    EXPECT_THAT(Calls(), ElementsAre("a 1", "a exit", "loop", "stop"));
    EXPECT_EQ(animator->PlayState, PmrAnimatorPlayState::Finished);
}

TEST_F(TimeSequenceAnimator, APauseFromTheLastFrameHoldsTheEndUntilResumed)
{
    const auto clip = animator->GetClips()->front().Cast<ProbeClip>();
    // The clip pauses its own animator while the last frame is still being evaluated. Completion
    // has to wait, although the clip has already exited.
    clip->onCall = [&](const std::string& call) { call == "exit" ? animator->Pause() : void(); };
    animator->Play();
    TakeCalls();
    StepFrame(1.0f);
    StepFrame();
    EXPECT_THAT(TakeCalls(), ElementsAre("a 1", "a exit"));
    EXPECT_EQ(animator->PlayState, PmrAnimatorPlayState::Paused);
    animator->Resume();
    // Resuming delivers the completion alone; the clip is not evaluated at 1 a second time.
    StepFrame();
    EXPECT_THAT(Calls(), ElementsAre("complete", "a completed"));
}

TEST_F(TimeSequenceAnimator, CompleteCallbackCanStartTheNextPlay)
{
    int secondCompletions = 0;
    // The outer callback runs before `onComplete` is raised, which is why "complete" of the first
    // play is logged after "play" of the second.
    animator->Play([&] { animator->Play([&] { ++secondCompletions; }); });
    TakeCalls();
    StepFrame(1.0f);
    // The clip hears of the first play's end before the second play enters it, and not again while it runs.
    EXPECT_THAT(TakeCalls(), ElementsAre("a 1", "a exit", "a completed", "a enter", "a 0", "play", "complete"));
    // The second play ends in the first of these frames. The other one would reveal a repeated
    // completion.
    StepFrames(2, 1.0f);
    EXPECT_EQ(secondCompletions, 1);
    EXPECT_THAT(Calls(), ElementsAre("a 1", "a exit", "complete", "a completed"));
}

TEST_F(TimeSequenceAnimator, FollowsItsSpeedAndClock)
{
    Time::setTimeScale(0.0f);
    animator->setSpeed(2.0f);
    animator->Play();
    StepFrame(0.25f);
    EXPECT_EQ(animator->TimelineTime(), 0.0f);
    animator->setTimeIndependent(true);
    // The scaled clock stands still, so time moves only now: 0.25 at speed 2 gives 0.5.
    StepFrame(0.25f);
    EXPECT_EQ(animator->TimelineTime(), 0.5f);
    animator->setSpeed(-9.0f);
    // Running backwards, 0.5 - 9 * 0.25 is -1.75, which is held at 0. Reaching the start does not
    // end the play.
    StepFrame(0.25f);
    EXPECT_EQ(animator->TimelineTime(), 0.0f);
    EXPECT_EQ(animator->PlayState, PmrAnimatorPlayState::Playing);
}

TEST_F(TimeSequenceAnimator, CloneHasItsOwnClipsAndReferences)
{
    // The original is already enabled when the flag is set, so only the clone starts by itself.
    // Their different clip states prove that the clips are not shared.
    SetField(animator, "playOnEnable", true);
    const PmrEngineObjectReference self(animator->sceneObject(), PmrEngineObjectType::TypeSceneObject, "self");
    SetField(animator, "m_EngineObjectReference", std::vector{self});
    const auto clone = Instantiate(animator);
    EXPECT_EQ(clone->GetClips()->at(0)->CurrentState(), PmrEvaluateState::Running);
    EXPECT_EQ(animator->GetClips()->at(0)->CurrentState(), PmrEvaluateState::None);

    PmrEngineObjectReference found;
    // The stored reference pointed at the original's own object and must point at the clone's
    // after copying. The failed lookup then has to empty `found`.
    EXPECT_TRUE(clone->FindEngineObjectReference("self", found) && found.engineObject() == clone->sceneObject());
    EXPECT_TRUE(!clone->FindEngineObjectReference("other", found) && !found.engineObject());
}

TEST_F(TimeSequenceAnimator, LastClipIsTheLaterOfTwoThatEndTogether)
{
    // This clip ends at 0.5 + 0.5 = 1, level with the fixture's clip, and wins because it is
    // listed later. The short one is listed last but ends at 0.5, so position alone does not
    // decide.
    const auto tied = ProbeClip::Make("tied", 0.5f, 0.5f);
    PmrExtension::AddClip(animator, tied);
    PmrExtension::AddClip(animator, ProbeClip::Make("short", 0.0f, 0.5f));
    EXPECT_TRUE(animator->GetTimelineLastClip() == tied);
    PmrExtension::RemoveClip(animator, tied);
    EXPECT_TRUE(animator->GetTimelineLastClip() == animator->GetClips()->front());
}

TEST(TimeSequenceSettings, ColourIsGreyWithoutAPalette)
{
    const auto settings = CreateAsset<PmrSettings>();
    EXPECT_EQ(settings->GetRandomColor(), Color::gray);
    // With a single colour in the list the random choice has one possible result.
    SetField(settings, "colors", std::vector{Color::red});
    EXPECT_EQ(settings->GetRandomColor(), Color::red);
}

} // namespace

} // namespace Palomir
