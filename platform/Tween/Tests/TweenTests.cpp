/*
 * Exercises the tween engine itself: timing, easing, loops, paths, handles, targets, callbacks and
 * sequences. Tests start tweens on plain variables, move time on with StepFrame or Goto, and
 * compare the variables and a trace of letters that the callbacks leave behind. Values are read
 * through getters when a tween starts and written through setters as it runs, so setting a
 * variable in between is part of several tests. Step lengths are mostly binary fractions, which
 * lets many results be compared exactly.
 */
#include "Base/Errors.h"
#include "Engine/Frame/Time.h"
#include "Engine/Maths/Maths.h"
#include "Engine/Scenes/SceneObject.h"
#include "TestSupport/AllocationCounter.h"
#include "TestSupport/FloatBits.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/MathsMatchers.h"
#include "Tween/Tweens.h"

#include <functional>
#include <random>

namespace Engine
{
namespace
{
using namespace TestSupport;

// The end value takes no part in deducing T, so an int or a braced list converts to the type of
// the variable. The variable is captured by reference and must outlive the tween.
template <class T>
Tween Animate(T& value, std::type_identity_t<T> end, float duration = 1)
{
    return Tweens::To([&value] { return value; }, [&value](T next) { value = next; }, end, duration)
        .SetEase(Ease::Linear);
}

// The test framework makes a new fixture for each test, so the values and the trace start out
// empty. Callbacks and setters point into the fixture.
class Tweening : public testing::Test
{
protected:
    /// A callback that appends a letter to the trace.
    Action<> Mark(char letter)
    {
        return [this, letter] { trace += letter; };
    }

    float x = 0;
    float y = 0;
    std::string trace;
};

using Sequences = Tweening;
} // namespace

TEST_F(Tweening, StartValueIsTakenAfterTheDelayAndCallbacksRunInOrder)
{
    const Tween tween = Animate(x, 10).SetDelay(1).SetRelative();
    tween.OnStart(Mark('s')).OnUpdate(Mark('u')).OnStepComplete(Mark('l')).OnComplete(Mark('c')).OnKill(Mark('k'));
    StepFrame(0.75f);
    // Changing x during the delay shows when the start value is read: the tween begins at 100. A
    // quarter of the relative 10 has passed after 1.25 seconds, hence 102.5.
    x = 100;
    StepFrame(0.5f);
    EXPECT_EQ(x, 102.5f);
    StepFrame(5);
    EXPECT_EQ(x, 110);
    // There is one u for each of the two frames after the delay and none for the frame inside it.
    // In the last frame the update comes before the loop end, the completion and the kill.
    EXPECT_EQ(trace, "suulck");
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
}

// The default ease runs inline in the frame; its values must keep the bits of the general curve it stands for.
TEST_F(Tweening, DefaultEaseKeepsTheBitsOfTheQuadraticCurve)
{
    const auto outQuad = [](float time) {
        const auto square = [](float value) { return value * (value * 1.0f); };
        return 1.0f - square(1.0f - time);
    };
    // The fixed seed repeats the same durations and steps in each run, so a failing round can be
    // reproduced.
    std::mt19937 random(27);
    std::uniform_real_distribution<float> durations(0.05f, 400.0f);
    std::uniform_real_distribution<float> steps(0.0f, 0.05f);
    for (int round = 0; round < 40; ++round)
    {
        x = 0;
        const Tween tween = Tweens::To([this] { return x; }, [this](float next) { x = next; }, 1.0f, durations(random));
        // Fifty frames cover at most 2.5 seconds, so short tweens run out inside the loop while
        // long ones are checked only near their beginning.
        for (int frame = 0; frame < 50 && tween.IsActive(); ++frame)
        {
            StepFrame(steps(random));
            if (!tween.IsActive())
            {
                ASSERT_EQ(x, 1.0f) << round;
                break;
            }
            // The quotient is formed from the tween's own elapsed time and duration. Adding up the
            // steps here could round differently and spoil a comparison of bits.
            const float time = tween.Elapsed(false) / tween.Duration(false);
            ASSERT_EQ(Bits(x), Bits(time >= 1.0f ? 1.0f : outQuad(time))) << round << " at " << frame;
        }
        // The next round uses x again, and a tween still running would go on writing to it.
        tween.Kill();
    }

    std::uniform_real_distribution<float> times(-0.5f, 1.5f);
    for (int i = 0; i < 100'000; ++i)
    {
        // The functions are called directly with times from -0.5 to 1.5, so the comparison also
        // covers input beyond both ends. Two flash passes must equal the same curve over a
        // triangle wave: time 0.75 becomes 1.5 and folds back to 0.5.
        const float time = times(random);
        EXPECT_EQ(Bits(GetEaseFunction(Ease::OutQuad)(time, {})), Bits(outQuad(time))) << time;
        EXPECT_EQ(Bits(GetEaseFunction(Ease::OutFlash)(time, {2.0f, 0.0f})),
                  Bits(outQuad(Maths::PingPong(time * 2.0f, 1.0f))))
            << time;
    }
}

// A tween whose ease changes from frame to frame, between the default and curves run through the table or given as an
// animation curve, moves as a tween that had the new ease from its start.
TEST_F(Tweening, EaseChangedWhilePlayingTakesEffectFromTheNextFrame)
{
    const auto curve = [] { return AnimationCurve::EaseInOut(0, 0, 2, 1); };
    const std::function<void(Tween)> eases[] = {
        [](Tween tween) { tween.SetEase(Ease::InQuad); },
        [](Tween tween) { tween.SetEase(Ease::OutQuad, {3.0f, 0.5f}); },
        [&](Tween tween) { tween.SetEase(curve()); },
        [](Tween tween) { tween.SetEase(Ease::Unset); },
        [](Tween tween) { tween.SetEase(Ease::OutFlash, {2.0f, 0.0f}); },
        [&](Tween tween) { tween.SetEase(curve()); },
        [](Tween tween) { tween.SetEase(Ease::INTERNAL_Custom); },
        [](Tween tween) { tween.SetEase(Ease::Linear); },
    };
    const auto start = [](float& value) {
        return Tweens::To([&value] { return value; }, [&value](float next) { value = next; }, 10.0f, 2.0f);
    };
    float changing = 0;
    const Tween tween = start(changing);
    // The vector has its full size before any tween starts, because the setters hold references to
    // its elements and growth would move them.
    std::vector<float> fixed(std::size(eases));
    for (std::size_t index = 0; index < fixed.size(); ++index)
    {
        eases[index](start(fixed[index]));
    }
    // Three rounds through the eight eases make 24 frames of 0.06, or 1.44 seconds. That is less
    // than the duration of 2, so no tween ends while it is being compared.
    for (int frame = 0; frame < 3 * static_cast<int>(fixed.size()); ++frame)
    {
        const std::size_t index = static_cast<std::size_t>(frame) % fixed.size();
        // The new ease is set just before the step and must shape that very frame. The partner has
        // used it from the start, so equal bits show that nothing of the earlier ease is left.
        eases[index](tween);
        StepFrame(0.06f);
        EXPECT_EQ(Bits(changing), Bits(fixed[index])) << frame;
    }
}

TEST_F(Tweening, LoopTypesShapeLaterLoops)
{
    // At 1.25 the second loop is a quarter through. Restart is at 2, Yoyo comes back down to 6,
    // and Incremental adds 2 to the 8 of the first loop. After four loops Yoyo is back at 0 and
    // Incremental has reached 4 * 8 = 32.
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 2, 8}, {LoopType::Yoyo, 6, 0}, {LoopType::Incremental, 10, 32}};
    for (const auto& [type, inSecondLoop, atEnd] : cases)
    {
        // The start value is read from x, so it has to be reset before the next tween is made.
        x = 0;
        trace.clear();
        const Tween tween = Animate(x, 8).SetLoops(4, type).OnStepComplete(Mark('l'));
        StepFrame(1.25f);
        EXPECT_EQ(x, inSecondLoop);
        EXPECT_EQ(tween.Elapsed(false), 0.25f);
        EXPECT_EQ(tween.ElapsedPercentage(), 0.3125f);
        StepFrame(9);
        EXPECT_EQ(x, atEnd);
        EXPECT_EQ(trace, "llll");
    }
}

TEST_F(Tweening, EndlessTweensCannotCompleteAndInstantOnesDoAtOnce)
{
    const Tween endless = Animate(x, 1).SetLoops(-1);
    const Tween instant = Animate(y, 5, 0).SetLoops(-1);
    // An endless tween has no end to jump to, so this call changes nothing and the tween still
    // counts 100 loops and a half. The one of no duration ends at its end value despite its
    // endless loops.
    endless.Complete();
    StepFrame(100.5f);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(endless.CompletedLoops(), 100);
    EXPECT_EQ(y, 5);
    EXPECT_FALSE(instant.IsActive());
}

TEST_F(Tweening, ClocksAreScaledUnscaledOrManual)
{
    float manual = 0;
    Time::setTimeScale(0.5f);
    Animate(x, 1);
    Animate(y, 1).SetUpdate(UpdateType::Normal, true);
    const Tween byHand = Animate(manual, 1).SetUpdate(UpdateType::Manual);
    StepFrame(0.5f);
    // One frame of 0.5 seconds at half speed gives the scaled tween 0.25 and the unscaled one 0.5.
    // The manual one waits for its own call.
    EXPECT_EQ(Vector3(x, y, manual), Vector3(0.25f, 0.5f, 0));
    // The first argument is the scaled time and the second the unscaled. A 9 taken by mistake
    // would finish the tween and show up as 1.
    byHand.ManualUpdate(0.5f, 9);
    Tweens::ManualUpdate(0.25f, 9);
    EXPECT_EQ(Vector3(x, y, manual), Vector3(0.25f, 0.5f, 0.75f));
}

TEST_F(Tweening, ConstraintSnappingSpeedAndCurveShapeTheValue)
{
    Vector3 point;
    Color color = Color::red;
    // Speed-based makes the 2 a speed, and only the constrained axes count towards the distance:
    // the root of 36 + 64 is 10, so the duration is 5. After one second x and z are at 1.2 and 1.6
    // and snap to 1 and 2, while y keeps the 0.5 written from outside.
    const Tween move = Animate(point, {6, 99, 8}, 2)
                           .SetSpeedBased()
                           .SetSnapping()
                           .SetAxisConstraint(AxisConstraint::X | AxisConstraint::Z);
    Animate(color, Color::clear, 2).SetAxisConstraint(AxisConstraint::W);
    // The curve's own span of 4 is stretched over the tween's 2 seconds, but its values are kept.
    // Halfway the curve gives 1 and x is already at 10, with the rest of the curve leading beyond
    // the end value.
    Animate(x, 10, 2).SetEase(AnimationCurve::Linear(0, 0, 4, 2));
    StepFrame(0.5f);
    point.y = 0.5f;
    StepFrame(0.5f);
    EXPECT_EQ(move.Duration(), 5);
    EXPECT_EQ(point, Vector3(1, 0.5f, 2));
    EXPECT_EQ(color, Color(1, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(x, 10);
}

TEST_F(Tweening, RotationsTakeTheWayTheirModeSays)
{
    const Quaternion start = Quaternion::Euler(30, 0, 0);
    // Each row gives the rotation at half time. Fast takes the short way, so 270 degrees becomes
    // -90 and half of it -45, while FastBeyond360 turns through all 270 and is at 135. The two
    // adding modes turn by 180 about the world's or the object's own y axis.
    const std::tuple<RotateMode, Vector3, Quaternion> cases[] = {
        {RotateMode::Fast, {30, 270, 0}, Quaternion::Euler(30, -45, 0)},
        {RotateMode::FastBeyond360, {30, 270, 0}, Quaternion::Euler(30, 135, 0)},
        {RotateMode::WorldAxisAdd, {0, 180, 0}, Quaternion::Euler(30, 90, 0)},
        {RotateMode::LocalAxisAdd, {0, 180, 0}, Quaternion::Euler(0, 90, 30)},
    };
    Quaternion q;
    for (const auto& [mode, angles, halfway] : cases)
    {
        q = start;
        Tweens::ToEuler([&] { return q; }, [&](Quaternion next) { q = next; }, angles, 1, mode)
            .SetEase(Ease::Linear)
            .Goto(0.5f);
        EXPECT_THAT(q, IsNear(halfway));
    }
    q = start;
    Animate(q, Quaternion::Euler(-10, 0, 0)).Goto(0.5f);
    EXPECT_THAT(q, IsNear(Quaternion::Euler(10, 0, 0)));
}

TEST_F(Tweening, PathRunsEvenlyAlongItsLengthThroughTheWaypoints)
{
    Vector3 point(0, 0, 0);
    const auto path = [&](std::vector<Vector3> waypoints, PathType type) {
        return Tweens::ToPath([&point] { return point; }, [&point](Vector3 next) { point = next; }, waypoints, 7, type)
            .SetEase(Ease::Linear)
            .SetAutoKill(false);
    };
    // The lengths 3 and 4 add up to 7, the same as the duration, so the point moves one unit a
    // second. At 5 seconds it is 2 units past the corner, and half the length, 3.5, lies at (3,
    // 0.5, 0).
    const Tween corner = path({{3, 0, 0}, {3, 4, 0}}, PathType::Linear);
    EXPECT_EQ(corner.PathLength(), 0) << "the start value is not taken yet";
    StepFrame(1.5f);
    EXPECT_THAT(point, IsNear(Vector3(1.5f, 0, 0)));
    StepFrame(3.5f);
    EXPECT_THAT(point, IsNear(Vector3(3, 2, 0)));
    EXPECT_FLOAT_EQ(corner.PathLength(), 7);
    EXPECT_THAT(corner.PathGetPoint(0.5f), IsNear(Vector3(3, 0.5f, 0)));
    // Two points for each of the two segments, plus the start, make five.
    EXPECT_THAT(corner.PathGetDrawPoints(2),
                testing::ElementsAre(IsNear(Vector3(0, 0, 0)), IsNear(Vector3(1.5f, 0, 0)), IsNear(Vector3(3, 0, 0)),
                                     IsNear(Vector3(3, 2, 0)), IsNear(Vector3(3, 4, 0))));
    corner.GotoWaypoint(1);
    EXPECT_THAT(point, IsNear(Vector3(3, 0, 0)));
    EXPECT_FLOAT_EQ(corner.Elapsed(), 3);
    // An index past the last waypoint goes to the end of the path. The tween can still be used
    // there because auto-kill is off.
    corner.GotoWaypoint(9);
    EXPECT_THAT(point, IsNear(Vector3(3, 4, 0)));
    // The paths share one point, so the old one must go before the next starts or both would write
    // to it.
    corner.Kill();

    // A quarter-circle-like arch, symmetric about x = 0.5, whose middle is at (0.5, 0.75).
    point = Vector3::zero;
    // Each curve takes three points: two controls and then its end. The fourth point cannot make
    // up a further curve and is ignored, so the path ends at (1, 0, 0).
    const Tween arch = path({{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {5, 5, 5}}, PathType::CubicBezier);
    // Takes the start value and builds the path at once, so its length can be asked for without a
    // frame.
    arch.ForceInit();
    float measured = 0;
    for (int step = 1; step <= 1000; ++step)
    {
        const float t = step / 1000.0f;
        const float previous = (step - 1) / 1000.0f;
        const auto bezier = [](float u) {
            return Vector3(3 * u * u * (1 - u) + u * u * u, 3 * u * (1 - u) * (1 - u) + 3 * u * u * (1 - u), 0);
        };
        // Adds up a thousand short chords of the same curve as an independent measure of its
        // length. Chords cut corners slightly, which the tolerance of one percent covers.
        measured += Vector3::Distance(bezier(previous), bezier(t));
    }
    EXPECT_NEAR(arch.PathLength(), measured, measured * 0.01f) << "the dangling point is left out";
    EXPECT_THAT(arch.PathGetPoint(0.5f), IsNear(Vector3(0.5f, 0.75f, 0)));
    arch.Complete();
    EXPECT_THAT(point, IsNear(Vector3(1, 0, 0)));
    arch.Kill();

    point = Vector3(1, 1, 1);
    const Tween smooth = path({{2, 0, 0}, {2, 2, 0}}, PathType::CatmullRom).SetRelative().SetSpeedBased();
    // Waypoints are relative, so the first is (1, 1, 1) + (2, 0, 0) = (3, 1, 1). The 7 is a speed
    // here, so the duration follows from the length.
    smooth.GotoWaypoint(1);
    EXPECT_THAT(point, IsNear(Vector3(3, 1, 1))) << "a smooth path passes through its waypoints";
    EXPECT_NEAR(smooth.Duration(), smooth.PathLength() / 7, 1e-5f);
    EXPECT_EQ(Animate(x, 1).PathLength(), 0);
    EXPECT_TRUE(Animate(x, 1).PathGetDrawPoints().empty());
}

TEST_F(Tweening, KeptTweenCanBeCompletedRewoundRestartedAndReversed)
{
    const Tween tween = Animate(x, 4).SetDelay(1).SetAutoKill(false).OnComplete(Mark('c'));
    // Complete works during the delay and runs no completion callback. The single c in the trace
    // comes from the later run that played to its end.
    tween.Complete();
    EXPECT_EQ(x, 4);
    tween.Rewind();
    // Rewind also pauses, so even a long frame leaves x at 0 until Restart.
    StepFrame(9);
    EXPECT_EQ(x, 0);
    tween.Restart();
    // Restart waits out the delay again, so only 0.5 seconds of play are left and x is at 2.
    // Restart(false) skips the delay.
    StepFrame(1.5f);
    EXPECT_EQ(x, 2);
    tween.Restart(false);
    StepFrame(1);
    EXPECT_EQ(trace, "c");
    tween.PlayBackwards();
    StepFrame(0.25f);
    EXPECT_EQ(x, 3);
    StepFrame(9);
    EXPECT_EQ(x, 0);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(Tweening, FlipTogglePauseAndSmoothRewindTurnTheTweenAbout)
{
    const Tween tween = Animate(x, 4, 2).SetDelay(1).SetLoops(2, LoopType::Yoyo).SetAutoKill(false).SetId("glow");
    StepFrame(1.5f);
    EXPECT_EQ(tween.ElapsedDirectionalPercentage(), 0.25f);
    // Three seconds of play put the tween one second into its second loop, on the way down. The
    // directional percentage falls there, while the elapsed time of the loop still grows, so one
    // is 1 minus the other.
    StepFrame(2.5f);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(tween.ElapsedDirectionalPercentage(), 0.5f) << "halfway back";
    EXPECT_FLOAT_EQ(tween.ElapsedDirectionalPercentage(), 1 - tween.Elapsed(false) / tween.Duration(false));

    tween.Flip();
    StepFrame(1);
    EXPECT_EQ(x, 4) << "back up to the turn";
    tween.TogglePause();
    StepFrame(1);
    EXPECT_EQ(x, 4);
    // Flipping while paused must change the direction only. The second flip cancels the first, so
    // the tween goes on downwards once it is resumed.
    tween.Flip();
    EXPECT_FALSE(tween.IsPlaying()) << "a paused tween stays paused";
    tween.TogglePause();
    StepFrame(1);
    EXPECT_EQ(x, 2) << "on into the way back";

    // Unlike Rewind this plays back through the loops: first up to the turn at 4, then down to 0.
    // There it stops and faces forwards again.
    tween.SmoothRewind();
    StepFrame(1);
    EXPECT_EQ(x, 4);
    StepFrame(9);
    EXPECT_EQ(x, 0);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_FALSE(tween.IsBackwards());
    tween.Play();
    // The first second goes on the delay, so 0.5 of 2 seconds have played and x is at 1.
    StepFrame(1.5f);
    EXPECT_EQ(x, 1) << "the delay is waited again";
    EXPECT_EQ(tween.Id(), "glow");
    tween.Kill();
    EXPECT_EQ(tween.Id(), "");
}

TEST_F(Tweening, StaleHandleLeavesTheTweenThatReusedItsSlotAlone)
{
    const Tween stale = Animate(x, 1);
    stale.Kill();
    // The frame lets the killed tween's place be given back, so that the next tween can take it.
    StepFrame();
    const Tween fresh = Animate(y, 1);
    // If the old handle reached the new tween, the delay would hold y at 0 and the completing kill
    // would put it at 1. At 0.5 neither has happened. An empty handle must accept calls as well.
    stale.SetDelay(5).Kill(true);
    Tween().Kill();
    StepFrame(0.5f);
    EXPECT_NE(stale, fresh);
    EXPECT_EQ(Vector2(x, y), Vector2(0, 0.5f));
}

TEST_F(Tweening, TargetControlsItsTweensAndTakesThemWithIt)
{
    const Ref<Transform> node = SceneObject::Create()->transform();
    // Bind makes the node the target of this tween without a SetTarget, which is why the calls on
    // the node count two tweens.
    const Tween bound =
        Tweens::To(Bind(node, &Transform::position), Bind(node, &Transform::setPosition), Vector3::one, 1);
    Animate(x, 1).SetTarget(node).OnKill(Mark('k'));
    Animate(y, 1, 4);
    // A null target must not match tweens that have none, or the one on y would be killed.
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
    EXPECT_EQ(Tweens::Goto(node, 0.5f), 2);
    // No ease was set here, so the out quad applies: half the time gives 0.75 of the way.
    EXPECT_EQ(node->position(), Vector3::one * 0.75f);
    EXPECT_TRUE(Tweens::IsTweening(node));
    // Goto leaves its tweens paused, so the node still has tweens but none that is playing.
    EXPECT_FALSE(Tweens::IsTweening(node, true));
    EXPECT_EQ(Tweens::PlayBackwards(node), 2);
    StepFrame(0.25f);
    EXPECT_EQ(x, 0.25f);
    EXPECT_EQ(Tweens::PlayForward(node), 2);

    DestroyImmediate(node->sceneObject());
    EXPECT_FALSE(bound.IsActive());
    StepFrame(1);
    // Destroying the node stops x where it was, with its kill callback run. The untargeted y has
    // gone on for 1.25 of its 4 seconds.
    EXPECT_EQ(Vector2(x, y), Vector2(0.25f, 0.3125f));
    EXPECT_EQ(trace, "k");
}

TEST_F(Tweening, CallbacksMayKillRestartAndStartTweens)
{
    float spawned = 0;
    const Tween first = Animate(x, 1);
    const Tween second = Animate(y, 1).OnKill(Mark('k'));
    // The callback changes the set of tweens while a frame is being worked through. The second is
    // killed before its turn and never moves, and the hundred new ones, enough to make storage
    // grow, must not advance in the frame that made them.
    first.OnComplete([&] {
        second.Kill();
        first.OnComplete(Mark('c')).Restart();
        for (int i = 0; i < 100; ++i)
        {
            Animate(spawned, 1).SetLoops(2);
        }
    });
    StepFrame(1);
    EXPECT_EQ(Vector3(x, y, spawned), Vector3::zero);
    // The kill in the update comes before the completion in the same frame, so the c is never
    // written.
    first.OnUpdate([&] { first.Kill(); });
    StepFrame(1);
    EXPECT_EQ(trace, "k");
    EXPECT_EQ(spawned, 1);
}

TEST_F(Tweening, ErrorsAreLoggedAndOnlyAFailingSetterEndsItsTween)
{
    const LogCapture log;
    const Tween broken = Tweens::To([] { return 0.0f; }, [](float) { throw Error("setter"); }, 1.0f, 1);
    Animate(x, 1).OnUpdate([] { throw Error("update"); });
    StepFrames(2, 0.25f);
    EXPECT_FALSE(broken.IsActive());
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(log.Count("setter"), 1);
    // An update callback that throws is logged in both frames and its tween goes on. The throwing
    // setter is logged once because its tween ends there.
    EXPECT_EQ(log.Count("update"), 2);
}

TEST_F(Sequences, AppendJoinInsertAndPrependLayOutTheTimeline)
{
    float z = 0;
    const Sequence sequence = Tweens::NewSequence();
    sequence.Append(Animate(x, 2)).AppendInterval(1).AppendCallback(Mark('b')).Append(Animate(x, 10, 2));
    // Join starts y with the last appended step and keeps its delay. Prepend shifts everything by
    // the 3 / 3 = 1 second of its own step. The steps of x then run from 1 to 2 and from 3 to 5, y
    // moves from 4 to 6, and the callbacks sit at 1 and 3.
    sequence.Join(Animate(y, 4, 2).SetDelay(1)).InsertCallback(0, Mark('a')).Prepend(Animate(z, 3, 3).SetSpeedBased());
    // Inserted after the shift, this step overlaps the prepended one and runs from 0.5 to 1.5,
    // leaving z at 5.
    sequence.Insert(0.5f, Animate(z, 5));
    EXPECT_EQ(sequence.Duration(), 6);
    StepFrame(2.5f);
    EXPECT_EQ(Vector3(x, y, z), Vector3(2, 0, 5));
    EXPECT_EQ(trace, "a");
    StepFrame(2);
    // At 4.5 the second step of x is three quarters through, 2 + 8 * 0.75 = 8, and y has moved for
    // 0.5 of its 2 seconds.
    EXPECT_EQ(Vector2(x, y), Vector2(8, 1));
    EXPECT_EQ(trace, "ab");

    sequence.Goto(1.5f);
    EXPECT_EQ(Vector2(x, y), Vector2(1, 0));
    sequence.Rewind();
    EXPECT_EQ(Vector3(x, y, z), Vector3::zero);
}

TEST_F(Sequences, LongStepMissesNoCallbackOfNestedLoops)
{
    const Sequence inner = Tweens::NewSequence().AppendCallback(Mark('a')).Append(Animate(x, 1).OnComplete(Mark('b')));
    Tweens::NewSequence().Append(inner.SetLoops(2)).AppendCallback(Mark('c')).SetLoops(2).OnComplete(Mark('.'));
    StepFrame(10);
    // One step of 10 seconds covers all four seconds of play. Each outer loop must give the inner
    // abab and then c, as if played in small frames, and the outer completion comes once at the
    // end.
    EXPECT_EQ(trace, "ababcababc.");
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(Sequences, YoyoPlaysTheStepsBackwards)
{
    Tweens::NewSequence().Append(Animate(x, 2)).Append(Animate(x, 10)).SetLoops(2, LoopType::Yoyo);
    // The second step starts from the 2 that the first one left. On the way back it must return to
    // that 2 before the first step takes x down to 0.
    for (const float expected : {1, 2, 6, 10, 6, 2, 1, 0})
    {
        StepFrame(0.5f);
        EXPECT_EQ(x, expected);
    }
}

TEST_F(Sequences, StepsObeyOnlyKillAndACallbackCanStopTheRest)
{
    const Tween step = Animate(x, 1);
    // A step already in a sequence, and the sequence itself, are turned down when appended. The
    // duration of 2 is made up of the one step and the later one on y.
    const Sequence sequence = Tweens::NewSequence().Append(step).Append(step);
    sequence.Append(sequence).AppendCallback([&] { sequence.Kill(); }).AppendCallback(Mark('!')).Append(Animate(y, 1));
    EXPECT_EQ(sequence.Duration(), 2);
    // A step takes its time from its sequence, so Complete has no effect and x is at 0.5 after
    // half a second. Kill does work and leaves x there.
    step.Complete();
    StepFrame(0.5f);
    step.Kill();
    StepFrame(5);
    // The first callback kills the sequence, which also stops the callback at the same time and
    // the step of y after it.
    EXPECT_EQ(Vector2(x, y), Vector2(0.5f, 0));
    EXPECT_EQ(trace, "");
}

TEST_F(Sequences, CompletingSilentlySkipsCallbacksButKillingWithCompletionRunsThem)
{
    const Ref<SceneObject> owner = SceneObject::Create();
    Tweens::NewSequence().Append(Animate(x, 1)).AppendCallback(Mark('!')).OnComplete(Mark('!')).Complete();
    Tweens::NewSequence().Append(Animate(y, 1).SetTarget(owner)).AppendCallback(Mark('a')).SetTarget(owner);
    // Both the sequence and its step have this target, but only the sequence counts, as it owns
    // the step. Completing through Kill runs the appended callback, whereas the plain Complete
    // above ran neither of its two.
    EXPECT_EQ(Tweens::Kill(owner, true), 1);
    EXPECT_EQ(Vector2(x, y), Vector2::one);
    EXPECT_EQ(trace, "a");
}

TEST_F(Sequences, EndlessStepKeepsItsSequenceRunning)
{
    const Sequence sequence = Tweens::NewSequence().AppendInterval(1).Append(Animate(x, 1).SetLoops(-1));
    StepFrame(50.25f);
    // After the interval the endless step has played 49.25 seconds, so it is a quarter into a loop
    // and the sequence has not ended.
    EXPECT_EQ(x, 0.25f);
    EXPECT_TRUE(sequence.IsPlaying());
}

TEST_F(Sequences, StartingRunningAndEndingAllocateNothingOnceWarm)
{
    const Ref<Transform> node = SceneObject::Create()->transform();
    const auto play = [&] {
        const Tween move =
            Tweens::To(Bind(node, &Transform::position), Bind(node, &Transform::setPosition), Vector3::one, 1);
        Tweens::NewSequence().Append(move).OnComplete([] {});
        StepFrames(3, 0.5f);
    };
    // The first run fills the pools and buffers and is not counted. It lasts 1.5 seconds, so its
    // tweens have ended and their places can be used again by the second run, which must then
    // allocate nothing.
    play();
    const AllocationCounter allocations;
    play();
    EXPECT_EQ(allocations.count(), 0u);
}
} // namespace Engine
