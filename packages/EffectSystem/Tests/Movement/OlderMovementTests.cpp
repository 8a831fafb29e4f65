/*
 * Checks the older movement pieces against positions worked out by hand: wave lines, the move
 * base, a parabola, a path tween and the easing assets. Lines and parabola advance through engine
 * frames, while the tween is handed its time directly. Each test builds its own objects, and the
 * random path choice is seeded first, so no test leans on another.
 */
#include "EffectSystem/Runtime/Movement/EffectLineRender.h"
#include "EffectSystem/Runtime/Movement/FloatCurveAsset.h"
#include "EffectSystem/Runtime/Movement/ParabolicBase.h"
#include "EffectSystem/Runtime/Movement/TweenPathModule.h"
#include "EffectSystem/Tests/Ballistics/BallisticsFiles.h"
#include "EffectSystem/Tests/Movement/MovementStage.h"
#include "Engine/Maths/Random.h"
#include "Engine/Objects/Asset.h"
#include "TestSupport/Frames.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>
#include <set>

namespace Palomir::EffectSystem::Tests
{
namespace
{
using namespace TestSupport;

// The source stays at its default place, the origin, so the line runs four units along z until a
// test moves the destination. The member initialiser creates the component before the constructor
// body fills it in.
struct LineStage
{
    LineStage(int points)
    {
        line->m_LineRenderer = line->AddComponent<LineRenderer>();
        line->m_LineRenderer->setPositionCount(points);
        line->m_srcTransform = SceneObject::Create("Source")->transform();
        line->m_dstTransform = SceneObject::Create("Destination")->transform();
        line->m_dstTransform->setPosition({0, 0, 4});
    }

    Ref<EffectLineRender> line = SceneObject::Create("Line")->AddComponent<EffectLineRender>();
};

TEST(WaveLines, HideWhenTheirEndsComeCloseAndShowFreshPointsOnceApart)
{
    LineStage stage(5);
    stage.line->m_WaveType = WaveType::Sin;
    stage.line->m_WaveAmplitude = {0.5f, 0, 0};
    StepFrame();
    const Ref<LineRenderer>& renderer = stage.line->m_LineRenderer;
    // Five points cut the four units into steps of 1, so point i sits at z = i. The ends carry no
    // wave and match their transforms exactly.
    EXPECT_TRUE(renderer->enabled());
    EXPECT_EQ(renderer->GetPosition(0), Vector3(0, 0, 0));
    EXPECT_EQ(renderer->GetPosition(4), Vector3(0, 0, 4));
    // The middle points lie on the sine wave across the line, sideways only.
    for (int i = 1; i < 4; ++i)
    {
        const Vector3 point = renderer->GetPosition(i);
        EXPECT_NEAR(point.z, static_cast<float>(i), 1e-5f);
        EXPECT_EQ(point.y, 0);
        EXPECT_LE(std::abs(point.x), 0.5f);
    }

    // At 0.5 units the line hides and its points are left alone, so the last still reads (0, 0,
    // 4). Once the ends are 3 apart, the points must be fresh in the same frame that shows the
    // line.
    stage.line->m_dstTransform->setPosition({0, 0, 0.5f});
    StepFrame();
    EXPECT_FALSE(renderer->enabled());
    EXPECT_EQ(renderer->GetPosition(4), Vector3(0, 0, 4));
    stage.line->m_dstTransform->setPosition({0, 3, 0});
    StepFrame();
    EXPECT_TRUE(renderer->enabled());
    EXPECT_EQ(renderer->GetPosition(4), Vector3(0, 3, 0));
}

TEST(WaveLines, JitterStaysInItsAmplitudeAndShortLinesKeepOnlyTheirEnds)
{
    LineStage stage(4);
    stage.line->m_WaveType = WaveType::Random;
    stage.line->m_WaveAmplitude = {0.1f, 0.2f, 0.3f};
    std::set<float> seen;
    for (int frame = 0; frame < 5; ++frame)
    {
        StepFrame();
        for (int i = 1; i < 3; ++i)
        {
            const Vector3 offset =
                stage.line->m_LineRenderer->GetPosition(i) - Vector3(0, 0, 4.0f * static_cast<float>(i) / 3);
            // The line runs along z: right is x, up is y, forward is z.
            EXPECT_LE(std::abs(offset.x), 0.1f + 1e-5f);
            EXPECT_LE(std::abs(offset.y), 0.2f + 1e-5f);
            EXPECT_LE(std::abs(offset.z), 0.3f + 1e-5f);
            seen.insert(offset.x);
        }
    }
    // Five frames with two middle points give ten offsets. Jitter fixed once per point would give
    // just two different values.
    EXPECT_GT(seen.size(), 5u);

    for (const WaveType wave : {WaveType::None, WaveType::Random, WaveType::Sin})
    {
        LineStage two(2);
        two.line->m_WaveType = wave;
        StepFrame();
        EXPECT_THAT(two.line->m_LineRenderer->positions, testing::ElementsAre(Vector3(0, 0, 0), Vector3(0, 0, 4)));
    }

    // With no points at all, a frame must pass without a write to a first or last point.
    LineStage none(0);
    StepFrame();
    EXPECT_TRUE(none.line->m_LineRenderer->positions.empty());
}

TEST(OlderMovements, AcceptTakesTheNamedPathOrARandomOneAndRotationFollowsTheSteps)
{
    const auto move = SceneObject::Create("Move")->AddComponent<EffectMoveBase>();
    const auto config = MakeConfig("Arc", {MakePath({}, false), MakePath({}, true), MakePath({}, false)});
    // Index 1 names the one path that rotates. Index 5 lies past the three paths, so a random one
    // is taken, and 40 seeded draws turn up both flag values. An empty list leaves nothing to draw
    // from, so even index 0 throws.
    move->Accept(config, 1);
    EXPECT_TRUE(move->IsRotated);
    std::set<bool> flags;
    Random::InitState(3);
    for (int i = 0; i < 40; ++i)
    {
        move->Accept(config, 5);
        flags.insert(move->IsRotated);
    }
    EXPECT_EQ(flags.size(), 2u);
    EXPECT_THROW(move->Accept(MakeConfig("Empty", {}), 0), RangeError);

    move->IsRotated = true;
    move->transform()->setPosition({3, 0, 0});
    // The step from the origin to (3, 0, 0) points along x, and the forward follows it. The call
    // also stores the new place, so the second call sees a step of zero length, which has no
    // direction.
    move->UpdateRotation();
    EXPECT_THAT(move->transform()->forward(), IsNear(Vector3::right));
    move->UpdateRotation(); // No step: the rotation stays.
    EXPECT_THAT(move->transform()->forward(), IsNear(Vector3::right));
    EXPECT_EQ(move->LastPosition, Vector3(3, 0, 0));

    // Tracing takes a valid entity and where it stands then; an invalid one changes nothing.
    const auto target = MakeTarget({1, 2, 3});
    move->SetTracing(target->entityPtr());
    EXPECT_EQ(move->entityPtr(), target->entityPtr());
    EXPECT_EQ(move->m_TracePosition, Vector3(1, 2, 3));
    const auto gone = MakeTarget({9, 9, 9});
    gone->Die();
    move->SetTracing(gone->entityPtr());
    EXPECT_EQ(move->entityPtr(), target->entityPtr());
    EXPECT_EQ(move->m_TracePosition, Vector3(1, 2, 3));
}

TEST(OlderMovements, AParabolaFromItsLaunchComesBackToItsTargetsHeight)
{
    const auto flight = SceneObject::Create("Shell")->AddComponent<ParabolicBase>();
    flight->pointA = SceneObject::Create("A")->transform();
    flight->pointB = SceneObject::Create("B")->transform();
    flight->pointB->setPosition({10, 0, 0});
    flight->Fire();
    // Ten units at 10/3 per second take 3 s. To be back at launch height by then, the upward 15
    // must be spent after 1.5 s, which puts the peak at 15 * 1.5 / 2 = 11.25, just over the bound
    // below.
    EXPECT_THAT(flight->speed, IsNear(Vector3(10.0f / 3, 15, 0)));
    StepSeconds(1.5f);
    EXPECT_GT(flight->transform()->position().y, 10);
    StepSeconds(1.5f);
    EXPECT_NEAR(flight->transform()->position().y, 0, 0.5f);
    EXPECT_NEAR(flight->transform()->position().x, 10, 0.1f);
    EXPECT_LT(flight->transform()->forward().y, 0);
}

TEST(OlderMovements, APathTweenRunsAtItsSpeedAndCompletesOnce)
{
    const auto object = SceneObject::Create("Tweened");
    const auto module = New<TweenPathModule>(object->transform());
    module->SetPath({{0, 0, 0}, {0, 0, 2}, {2, 0, 2}});
    module->speed = 2;
    int completed = 0;
    module->onTweenComplete = [&] { ++completed; };
    // This tween ignores the corner and heads straight from the first point to the last. Half a
    // second at speed 2 covers 1 unit of the diagonal's 2.83, or sqrt(0.5) on each axis. The 2 s
    // step then overshoots and must stop at the end.
    module->TweenTwoPoints();
    EXPECT_EQ(module->lastPosition, Vector3(0, 0, 0));
    module->UpdateTween(0.5f);
    EXPECT_THAT(object->transform()->position(), IsNear(Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f))));
    module->UpdateTween(2);
    EXPECT_THAT(object->transform()->position(), IsNear(Vector3(2, 0, 2)));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(module->isTweening());

    module->onTweenComplete = [&] { ++completed; };
    module->TweenPathPoints();
    module->UpdateTween(1.5f); // Three quarters of the four units along the path.
    EXPECT_THAT(object->transform()->position(), IsNear(Vector3(1, 0, 2), 1e-3f));
    // Killing leaves the object in place and is no completion, so the counter keeps its 1 from the
    // first tween.
    module->KillCurrentTweener();
    module->UpdateTween(5);
    EXPECT_THAT(object->transform()->position(), IsNear(Vector3(1, 0, 2), 1e-3f));
    EXPECT_EQ(completed, 1);
}

TEST(CurveAssets, EasesWinOverCurvesUnlessUnset)
{
    const auto asset = CreateAsset<FloatCurveAsset>();
    asset->floatUpwardEase = Ease::Linear;
    EXPECT_FLOAT_EQ(asset->EasedUpwardValue(0, 10, 0.5f), 5);
    asset->floatDownwardEase = Ease::Unset;
    asset->floatDownwardCurve = AnimationCurve({{0, 0}, {2, 1}});
    // The fraction is scaled to the curve's two seconds: 0.25 reads the curve at 0.5 s.
    EXPECT_NEAR(asset->EasedDownwardValue(0, 8, 0.25f), 8 * asset->floatDownwardCurve.Evaluate(0.5f), 1e-5f);

    const auto axes = CreateAsset<TweenCurveAsset>();
    axes->easeFuncY = Ease::InQuad;
    axes->easeFuncZ = Ease::Unset;
    axes->animationCurveZ = AnimationCurve({{0, 1}, {1, 1}});
    // Half way, y is 4 * 0.5 * 0.5 = 1 by InQuad, and z is 4 because its unset ease hands over to
    // a curve that stays at 1. The two-component overload gives the same x and y.
    EXPECT_THAT(axes->EasedValue(Vector3(0, 0, 0), Vector3(4, 4, 4), 0.5f), IsNear(Vector3(2, 1, 4)));
    EXPECT_THAT(axes->EasedValue(Vector2(0, 0), Vector2(4, 4), 0.5f), IsNear(Vector2(2, 1)));
}
} // namespace
} // namespace Palomir::EffectSystem::Tests
