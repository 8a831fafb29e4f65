/*
 * Checks how the clip animator takes its clips along a timeline: when hooks run, when a completion
 * callback fires, and what a replay from inside a hook or callback does. A test puts clips on an
 * animator of a new scene object, calls Play, steps frames of chosen length and compares states
 * and recorded hooks. The last test looks at the ease curves alone.
 */
#include "Base/Reflection/Reflect.h"
#include "Engine/Scenes/SceneObject.h"
#include "TestSupport/Frames.h"
#include "UIAnimation/ClipAnimator.h"

#include <gmock/gmock.h>

namespace Engine
{

/// Records its hooks as text.
class TraceClip : public ValueClip<float>
{
    PMR_DESCRIBED;

public:
    float GetCurrentValue() override { return value; }
    void SetValue(float next) override { value = next; }
    void OnAddedToAnimator(ClipAnimator&) override { trace.push_back("added"); }
    void OnTimelineStart() override
    {
        // The inherited work at the start of the timeline still runs, and comes before the entry
        // in the trace.
        ValueClip::OnTimelineStart();
        trace.push_back("start");
    }
    void OnEnter() override { trace.push_back("enter"); }
    void OnUpdate(ClipState, float, float clipTime, float normalizedTime, bool isPreview) override
    {
        // The text has six decimals, of which the first four characters are kept: 0.250000 becomes
        // "0.25". This hides small float errors, and shows two decimals only for values from 0 up
        // to 10.
        trace.push_back((isPreview ? "preview " : "update ") + std::to_string(clipTime).substr(0, 4) + " " +
                        std::to_string(normalizedTime).substr(0, 4));
    }
    void OnExit() override { trace.push_back("exit"); }

    float value = 0.0f;
    std::vector<std::string> trace;
};

PMR_REFLECT(TraceClip, AnimatorClip)
{
}

TEST(ClipAnimator, ACompletionCallbackFiresOnceAtTheEndOfItsOwnPlay)
{
    const auto animator = SceneObject::Create()->AddComponent<ClipAnimator>();
    const auto clip = New<TraceClip>();
    clip->duration = 1.0f;
    animator->AddClip(clip);
    int completions = 0;
    animator->Play([&] { ++completions; });
    TestSupport::StepFrame(0.6f);
    EXPECT_EQ(completions, 0);
    // The steps add up to 1.2 s, past the clip's end at 1 s.
    TestSupport::StepFrame(0.6f);
    EXPECT_EQ(completions, 1);
    animator->Evaluate(1.0f);
    EXPECT_EQ(completions, 1) << "once per play";

    // A play without a callback replaces the one of an unfinished play.
    animator->Play([&] { completions += 10; });
    animator->Play();
    // Had the replaced callback survived, the count would now be 11 and not 1.
    TestSupport::StepFrame(1.5f);
    EXPECT_EQ(completions, 1);

    // A callback that plays again starts a play of its own.
    animator->Play([&] {
        ++completions;
        animator->Play([&] { completions += 100; });
    });
    // This step ends the outer play and raises the count to 2, with the inner play left running;
    // the next one ends the inner play and adds 100. If ending a play also dropped a callback set
    // during it, the count would stay at 2.
    TestSupport::StepFrame(1.5f);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(animator->isPlaying());
    TestSupport::StepFrame(1.5f);
    EXPECT_EQ(completions, 102);
}

TEST(ClipAnimator, ClipsRunTheirHooksAsTheTimelinePasses)
{
    const auto animator = SceneObject::Create()->AddComponent<ClipAnimator>();
    const auto clip = New<TraceClip>();
    clip->start = 0.5f;
    clip->duration = 1.0f;
    clip->initializer = {7.0f, true};
    animator->AddClip(clip);
    animator->Play();
    // Play alone brings in the initializer's 7, before any frame and although the clip does not
    // begin until 0.5 s.
    EXPECT_EQ(clip->value, 7.0f);
    EXPECT_EQ(clip->state(), ClipState::NotStarted);
    TestSupport::StepFrame(0.75f);
    EXPECT_EQ(clip->state(), ClipState::Running);
    TestSupport::StepFrame(0.5f);
    TestSupport::StepFrame(0.5f);
    // The timeline stands at 0.75, 1.25 and 1.75 s, which less the start of 0.5 s gives 0.25, 0.75
    // and 1.25; the last is held at the clip's length of 1. The final update comes before the
    // exit, so a clip always sees its end.
    EXPECT_THAT(clip->trace, testing::ElementsAre("added", "start", "enter", "update 0.25 0.25", "update 0.75 0.75",
                                                  "update 1.00 1.00", "exit"));
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_EQ(animator->duration(), 1.5f);

    clip->trace.clear();
    // Preview takes a time on the timeline, so 1.0 is 0.5 s into the clip. It only updates: no
    // start, enter or exit is recorded.
    animator->Preview(1.0f);
    EXPECT_THAT(clip->trace, testing::ElementsAre("preview 0.50 0.50"));
}

/// Plays its animator again the first time it exits.
class ReplayingClip : public AnimatorClip
{
    PMR_DESCRIBED;

public:
    void OnAddedToAnimator(ClipAnimator& added) override { animator = &added; }
    void OnExit() override
    {
        // The count goes up before the replay and lets only the first exit play again; otherwise
        // each play would begin the next and the animator would never stop.
        if (++exits == 1)
        {
            animator->Play();
        }
    }

    // Does not own the animator, and is null until the clip is added to one.
    ClipAnimator* animator = nullptr;
    int exits = 0;
};

PMR_REFLECT(ReplayingClip, AnimatorClip)
{
}

TEST(ClipAnimator, AClipThatReplaysItsAnimatorStartsTheTimelineAfreshForEveryClip)
{
    const auto animator = SceneObject::Create()->AddComponent<ClipAnimator>();
    const auto replaying = New<ReplayingClip>();
    replaying->duration = 0.5f;
    animator->AddClip(replaying);
    const auto later = New<TraceClip>();
    // At 0.6 s of the old play this clip would be due, so entering it by mistake would show in its
    // trace.
    later->start = 0.25f;
    animator->AddClip(later);
    animator->Play();
    TestSupport::StepFrame(0.6f);
    // The replay began at 0; the clip after the replaying one must not be entered at the old time.
    EXPECT_EQ(animator->time(), 0.0f);
    EXPECT_TRUE(animator->isPlaying());
    EXPECT_EQ(replaying->state(), ClipState::Running);
    EXPECT_EQ(later->state(), ClipState::NotStarted);
    // One "start" for each of the two plays, and no "enter" from the first.
    EXPECT_THAT(later->trace, testing::ElementsAre("added", "start", "start"));
    TestSupport::StepFrame(0.3f);
    EXPECT_THAT(later->trace, testing::ElementsAre("added", "start", "start", "enter", "update 0.05 0.05"));
}

TEST(ClipAnimator, ZeroLengthAndOverlappingClipsEachRunTheirHooks)
{
    const auto animator = SceneObject::Create()->AddComponent<ClipAnimator>();
    const auto instant = New<TraceClip>();
    instant->start = 0.5f;
    instant->duration = 0.0f;
    const auto negative = New<TraceClip>();
    negative->start = 0.5f;
    negative->duration = -1.0f;
    const auto longer = New<TraceClip>();
    longer->duration = 2.0f;
    const auto inside = New<TraceClip>();
    inside->start = 0.5f;
    inside->duration = 0.5f;
    for (const auto& clip : {instant, negative, longer, inside})
    {
        animator->AddClip(clip);
    }
    // The length is the latest end of any clip, not the sum or the end of the last one added,
    // which is 1.0 here.
    EXPECT_EQ(animator->duration(), 2.0f);
    animator->Play();
    TestSupport::StepFrame(0.75f);
    // A clip that lasts no time is entered, updated at its end and left in one step.
    for (const auto& clip : {instant, negative})
    {
        EXPECT_THAT(clip->trace, testing::ElementsAre("added", "start", "enter", "update 0.00 1.00", "exit"));
    }
    EXPECT_EQ(inside->state(), ClipState::Running);
    // At 1.25 s the inner clip has passed its end at 1.0, while the longer one keeps the animator
    // playing until 2.0.
    TestSupport::StepFrame(0.5f);
    EXPECT_EQ(inside->state(), ClipState::Finished);
    EXPECT_EQ(longer->state(), ClipState::Running);
    EXPECT_TRUE(animator->isPlaying());
    TestSupport::StepFrame(1.0f);
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_EQ(longer->trace.back(), "exit");
}

TEST(ClipAnimator, EasesStayWithinTheirEnds)
{
    // Relies on the enum's values running from 0 to OutBack without gaps; an ease placed after
    // OutBack would not be tested.
    for (int ease = 0; ease <= static_cast<int>(ClipEase::OutBack); ++ease)
    {
        EXPECT_EQ(ClipEases::Evaluate(static_cast<ClipEase>(ease), 0.0f), 0.0f);
        // The end is compared with a tolerance, as a curve's arithmetic may round; the start must
        // be exactly 0.
        EXPECT_NEAR(ClipEases::Evaluate(static_cast<ClipEase>(ease), 1.0f), 1.0f, 1e-6f);
    }
    EXPECT_EQ(ClipEases::Evaluate(ClipEase::InQuad, 0.5f), 0.25f);
    // Progress beyond 1 is held at the end: 2.0 gives 1.0.
    EXPECT_EQ(ClipEases::Evaluate(ClipEase::Linear, 2.0f), 1.0f);
}

} // namespace Engine
