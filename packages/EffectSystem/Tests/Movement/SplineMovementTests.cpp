/*
 * Flies spline modules through small, exact time steps and checks their phases, hits, end delays
 * and pooling. A stage supplies the movement component, which hands out modules, and collects the
 * collisions and timeouts they report. A flight runs from the path phase, or from tracing in the
 * homing variant, to one hit report and then the end delay, after which the movement is disabled.
 * Path data has to be set before Play, which fixes the durations and the speed.
 */
#include "EffectSystem/Runtime/Movement/EffectSplinePathMovementModule.h"
#include "EffectSystem/Tests/Movement/MovementStage.h"
#include "TestSupport/AllocationCounter.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Palomir::EffectSystem::Tests
{
namespace
{
using Flags = EffectSplinePathMovementModule::PlayOptionFlags;

// Linear easing and no middle control points give a straight flight at constant speed, so half the
// time means half the way and expected positions can be read off directly.
Ref<BSplinePath25DPathData> StraightPath()
{
    const Ref<BSplinePath25DPathData> path = New<BSplinePath25DPathData>();
    path->easeFunc = Ease::Linear;
    return path;
}

struct SplineStage : MovementStage
{
    template <class T = EffectSplinePathMovementModule>
    Ref<T> Take()
    {
        // The pool may return a module that has already flown. Giving it new path data keeps
        // offsets, roll angles and control points of an earlier flight out of the next one.
        const Ref<T> module = movement->GetModule<T>();
        module->setPathData(StraightPath());
        return module;
    }
};

TEST(SplineMovement, FliesItsDurationReportsTheHitOnceAfterItAndEndsAfterTheEndDelay)
{
    SplineStage stage;
    const auto module = stage.Take();
    module->Play({0, 0, 0}, {0, 0, 10}, Quaternion::identity, 10, 1, 0.5f, Flags::None);
    // Play gets a laid-out distance of 10, a duration of 1 and an end delay of 0.5. That makes the
    // speed 10 / 1 and the end 1 + 0.5 = 1.5 s after the start.
    EXPECT_FLOAT_EQ(module->updateDuration(), 1);
    EXPECT_FLOAT_EQ(module->endDuration(), 1.5f);
    EXPECT_FLOAT_EQ(module->speed(), 10);
    EXPECT_EQ(module->updatePhase(), UpdatePhase::UpdatePath);

    stage.Step(0.5f);
    EXPECT_THAT(stage.transform()->position(), IsNear(Vector3(0, 0, 5)));
    EXPECT_THAT(stage.transform()->forward(), IsNear(Vector3::forward));
    stage.Step(0.5f); // Exactly the duration: no hit yet.
    EXPECT_TRUE(stage.collisions.empty());
    EXPECT_TRUE(stage.movement->enabled());
    stage.Step(0.25f);
    ASSERT_EQ(stage.collisions.size(), 1u);
    EXPECT_EQ(stage.collisions[0].first, Vector3(0, 0, 0));
    EXPECT_THAT(stage.collisions[0].second, IsNear(Vector3(0, 0, 10)));
    EXPECT_EQ(module->updatePhase(), UpdatePhase::UpdateEndDelay);
    EXPECT_TRUE(stage.movement->enabled());
    // This reaches 1.5 s exactly, and that is enough to end, whereas the hit had to wait for a
    // step past its 1 s. The step sizes are exact in binary, so the sums carry no rounding.
    stage.Step(0.25f);
    EXPECT_FALSE(stage.movement->enabled()); // Ended: stopped, as it has no owner effect to destroy.
    EXPECT_EQ(stage.collisions.size(), 1u);
}

TEST(SplineMovement, AFlightEndingExactlyOnItsDurationStillReportsItsHitBeforeEnding)
{
    SplineStage stage;
    const auto module = stage.Take();
    // Without an end delay, path and movement are both due at 1 s. Ending there at once would lose
    // the hit, so the movement has to live one step longer, and that step does both.
    module->Play({0, 0, 0}, {0, 0, 4}, Quaternion::identity, 4, 1, 0, Flags::None);
    stage.Step(0.5f);
    stage.Step(0.5f);
    EXPECT_TRUE(stage.movement->enabled());
    EXPECT_TRUE(stage.collisions.empty());
    stage.Step(0.5f);
    EXPECT_EQ(stage.collisions.size(), 1u);
    EXPECT_FALSE(stage.movement->enabled());
}

TEST(SplineMovement, OffsetsRollAndALongerLaidOutDistanceShapeTheFlight)
{
    SplineStage stage;
    const auto module = stage.Take();
    module->pathData()->startOffset = {0, 1, 0};
    module->pathData()->endOffset = {1, 0, 0};
    const Quaternion facingRight = Quaternion::Euler(0, 90, 0);
    // Offsets are turned by the given rotation. Facing right, the local x axis points to -z, so
    // the end offset (1, 0, 0) becomes (0, 0, -1), while the upward start offset is unchanged. The
    // start's height does not count towards the distance, which is sqrt(10 * 10 + 1 * 1).
    module->Play({0, 0, 0}, {10, 0, 0}, facingRight, 20, 2, 0, Flags::AddStartOffet | Flags::AddEndOffset);
    EXPECT_THAT(module->startPosition(), IsNear(Vector3(0, 1, 0)));
    EXPECT_THAT(module->endPosition(), IsNear(Vector3(10, 0, -1)));
    // Speed 10; the laid-out 20 exceeds the real horizontal distance by about 9.95, which adds about 0.995 s.
    EXPECT_NEAR(module->updateDuration(), 2 + (20 - std::sqrt(101.0f)) / 10, 1e-5f);

    // The roll window: the target lies 90 degrees to the right of the entity's forward.
    for (const auto& [start, end, rolled] : {std::tuple(0.0f, 0.0f, false), {0, 45, false}, {80, 100, true}})
    {
        const auto rolling = stage.Take();
        rolling->pathData()->rollAngleStart = start;
        rolling->pathData()->rollAngleEnd = end;
        // The control point bulges the path sideways, so a roll shows up as height half way along.
        // The angle of 90 lies outside 0 to 0 and 0 to 45 but inside 80 to 100.
        rolling->pathData()->middleControlPoints = {{1, 0, 0.5f}};
        rolling->Play({0, 0, 0}, {10, 0, 0}, facingRight, Vector3::forward, 10, 1, 0, Flags::None);
        stage.Step(0.5f);
        // A roll of 90 degrees about the shot's axis turns the sideways bulge upward.
        const Vector3 position = stage.transform()->position();
        EXPECT_EQ(std::abs(position.y) > 0.1f, rolled) << start << " " << end << " " << position.ToString();
        stage.movement->DisableGameComponent();
        stage.movement->setEnabled(true);
    }
}

TEST(SplineMovement, ATargetBeyondTwiceTheLaidOutDistanceIsReachedInTheFirstFrame)
{
    SplineStage stage;
    const auto module = stage.Take();
    // By the flight-time rule 1 + (10 - 30) / 10 s, which is less than nothing.
    module->Play({0, 0, 0}, {0, 0, 30}, Quaternion::identity, 10, 1, 0, Flags::None);
    // The rule gives -1 s here, and it reaches zero when the real distance is twice the laid-out
    // one. The duration must stay above zero, yet below the 0.1 s step, so that hit and end fall
    // into that step.
    EXPECT_GT(module->updateDuration(), 0);
    stage.Step(0.1f);
    ASSERT_EQ(stage.collisions.size(), 1u);
    EXPECT_THAT(stage.collisions[0].second, IsNear(Vector3(0, 0, 30)));
    EXPECT_FALSE(stage.movement->enabled());
}

TEST(SplineMovement, HitEventsRunOnlyWhileTheProjectileSitsAtTheEndAndHoldTheMovement)
{
    SplineStage stage;
    const auto module = stage.Take();
    int fired = 0;
    // The event has a delay of 0.2 and a duration of 0.3, and its time starts near the end point,
    // not at launch. It fires once past 0.2 s and is dropped past 0.5 s. With no end delay, it
    // alone keeps the movement enabled in between.
    module->AppendHitEvent(0.2f, 0.3f, [&] { ++fired; });
    module->Play({0, 0, 0}, {0, 0, 1}, Quaternion::identity, 1, 0.1f, 0, Flags::None);
    stage.Step(0.05f); // Half way: too far from the end for the event to count.
    stage.Step(0.06f); // Arrives and reports the hit; the event has counted 0.06 s.
    EXPECT_EQ(stage.collisions.size(), 1u);
    stage.Step(0.1f);
    EXPECT_EQ(fired, 0);
    stage.Step(0.05f); // 0.21 s there: past the delay.
    EXPECT_EQ(fired, 1);
    stage.Step(0.2f); // 0.41 s: the event still holds the movement past its end time.
    EXPECT_TRUE(stage.movement->enabled());
    EXPECT_EQ(module->hitEventCount(), 1u);
    stage.Step(0.1f); // 0.51 s there: past delay plus duration.
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(module->hitEventCount(), 0u);
    EXPECT_FALSE(stage.movement->enabled());
}

TEST(SplineMovement, ACollisionCallbackThatRecyclesTheModuleForANewFlightEndsNothing)
{
    SplineStage stage;
    const auto module = stage.Take();
    Ref<EffectSplinePathMovementModule> next;
    // The callback runs in the middle of the old flight's update, which with no end delay is also
    // due to end the movement in this step. After the callback, that update must notice that the
    // module now serves another flight, or it would stop the new one.
    stage.movement->onCollision = [&](Vector3, Vector3) {
        // The effect is stopped and its holder at once serves a new one, which takes a module from the pool.
        stage.movement->DisableGameComponent();
        stage.movement->EnableGameComponent();
        next = stage.Take();
        next->Play({0, 0, 0}, {0, 0, 10}, Quaternion::identity, 10, 1, 0, Flags::None);
    };
    module->Play({0, 0, 0}, {0, 0, 1}, Quaternion::identity, 1, 0.1f, 0, Flags::None);
    stage.Step(0.2f);
    ASSERT_TRUE(next);
    EXPECT_EQ(next, module); // The pool gave the same module back.
    EXPECT_TRUE(stage.movement->enabled());
    EXPECT_EQ(next->updatePhase(), UpdatePhase::UpdatePath);
    // Half a second brings the new flight to exactly 5, so it took over no time from the old one.
    stage.Step(0.5f);
    EXPECT_THAT(stage.transform()->position(), IsNear(Vector3(0, 0, 5)));
}

TEST(SplineMovement, TheTraceVariantHomesAfterItsTraceTimeAndTimesOutWhenItsTargetDies)
{
    // The flight lasts 1 s, so these values mean tracing from the start, from half way, and not
    // before the path is over. Even in the last case the shot must reach the target that moved
    // away.
    for (const float traceTime : {0.0f, 0.5f, 1.5f})
    {
        SplineStage stage;
        const auto target = MakeTarget({0, 0, 10});
        stage.movement->setEntityPtr(target->entityPtr());
        const auto module = stage.Take<EffectSplinePathTraceMovementBehaviour>();
        module->setTraceNormalizedTime(traceTime);
        module->Play({0, 0, 0}, {0, 0, 10}, Quaternion::identity, 10, 1, 0, Flags::None);
        target->MoveTo({4, 0, 10}); // The target steps aside; the spline does not follow it.
        stage.Step(0.25f);
        EXPECT_EQ(module->updatePhase(), traceTime <= 0.25f ? UpdatePhase::UpdateTracing : UpdatePhase::UpdatePath);
        ASSERT_TRUE(TestSupport::StepUntil([&] {
            stage.clock->Update(0.05f);
            return !stage.collisions.empty();
        }));
        EXPECT_LT(Vector3::Distance(stage.transform()->position(), {4, 0, 10}), target->radius) << traceTime;
        EXPECT_EQ(module->updatePhase(), UpdatePhase::UpdateEndDelay);
        stage.Step(0.05f);
        EXPECT_FALSE(stage.movement->enabled());
        EXPECT_TRUE(stage.timeouts.empty());
    }

    SplineStage stage;
    const auto target = MakeTarget({0, 0, 10});
    stage.movement->setEntityPtr(target->entityPtr());
    const auto module = stage.Take<EffectSplinePathTraceMovementBehaviour>();
    module->setTraceNormalizedTime(0.5f);
    module->Play({0, 0, 0}, {0, 0, 10}, Quaternion::identity, 10, 1, 0, Flags::None);
    stage.Step(0.25f);
    // The target dies at 0.25 s, before tracing is due at 0.5 s. With nothing to home on, the
    // module reports a timeout and the movement stops.
    target->Die();
    stage.Step(0.25f);
    ASSERT_EQ(stage.timeouts.size(), 1u);
    EXPECT_FALSE(stage.movement->enabled());
}

TEST(SplineMovement, ANewComponentDrivesItsModuleWithTheSmoothEngineClock)
{
    const auto movement = SceneObject::Create("Effect")->AddComponent<EffectMovementGenericBehaviour>();
    const auto module = movement->GetModule<EffectSplinePathMovementModule>();
    module->setPathData(StraightPath());
    module->Play({0, 0, 0}, {0, 0, 10}, Quaternion::identity, 10, 1, 0, Flags::None);
    TestSupport::StepFrame(0.25f);
    // At speed 10 a plain 0.25 s would give 2.5. The low bound leaves room for a smoothed step.
    EXPECT_GT(movement->transform()->position().z, 0.1f);
}

TEST(SplineMovement, AStepAllocatesNothingOnceWarm)
{
    SplineStage stage;
    const auto module = stage.Take();
    module->pathData()->middleControlPoints = {{0, 2, 0.5f}};
    module->AppendHitEvent(0.0f, 0.1f, nullptr);
    module->Play({0, 0, 0}, {0, 0, 10}, Quaternion::identity, 10, 10, 0, Flags::None);
    // The first update may still allocate, so it runs before the counter exists. The counted steps
    // add up to about 1 s of a 10 s flight, so they measure the curved path phase and not the hit
    // or the end.
    module->OnUpdate(0, 0.01f);
    const TestSupport::AllocationCounter allocations;
    for (int i = 0; i < 100; ++i)
    {
        module->OnUpdate(0, 0.01f);
    }
    EXPECT_EQ(allocations.count(), 0u);
}
} // namespace
} // namespace Palomir::EffectSystem::Tests
