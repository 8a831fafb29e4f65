/*
 * Checks two kinds of camera or object path. The first half fits a curve with the evaluator:
 * `Initialize` places the middle points and must run before `Evaluate` gives anything but zeros.
 * The second half reads paths stored as samples, either straight from the collection or through a
 * sampler that adds easing, clamping and length. Expected values are worked out by hand from short
 * paths, so a change to the placing or interpolation shows up as a wrong number.
 */
#include "Base/Errors.h"
#include "Core/Runtime/Spline/BSplinePath25DEvaluator.h"
#include "Core/Runtime/Spline/SampleCollectionSmall.h"
#include "Core/Runtime/Spline/SplineConfig.h"
#include "Core/Runtime/Spline/SplinePath25DSampler.h"
#include "Engine/DebugDrawing/DebugLines.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/Scenes/SceneObject.h"
#include "TestSupport/MathsMatchers.h"

namespace Palomir
{
namespace
{
// The test framework builds a new fixture for each test, so settings made on `path` do not leak
// into the next one.
class BSplines : public testing::Test
{
protected:
    /// Fits a shot of length 10 along +x through one middle point, and works that point back out of the curve, which
    /// passes (start + 4 point + end) / 6 halfway.
    Vector3 PlacedPoint(Vector3 authored, bool didAddStartOffset = false)
    {
        // The start is the origin, so it drops out of the sum: point = (6 * halfway - end) / 4.
        // The turn of 90 degrees about y makes local +z run along world +x.
        const Vector3 end(10, 0, 0);
        spline->Initialize(*path, {}, didAddStartOffset, std::array{authored}, end, 10, Quaternion::Euler(0, 90, 0));
        return (spline->EvaluatePosition(0.5f) * 6 - end) / 4;
    }

    // The sample starts as ones, so that a field which `Evaluate` leaves unwritten cannot pass for
    // a zero.
    BSplineSample At(float percent, Ease ease = Ease::Linear) const
    {
        BSplineSample sample{Vector3::one, Vector3::one, Vector3::one};
        spline->Evaluate(percent, sample, ease);
        return sample;
    }

    Ref<BSplinePath25DPathData> path = New<BSplinePath25DPathData>();
    Ref<BSplinePath25DEvaluator> spline = New<BSplinePath25DEvaluator>();
};

// Reading goes by sample index, not by the stored percent: 0.25 of the way through three samples
// is index 0.5, halfway between the first two, giving (1, 2) and a stored percent of 0.4.
const SplineSampleCollection25D Arc{{{{0, 0}, Vector3::up, 0}, {{2, 4}, Vector3::up, 0.8f}, {{0, 0}, Vector3::up, 1}}};
} // namespace

TEST_F(BSplines, MiddlePointsArePlacedInTheFrameOfTheShot)
{
    // A positive z is a share of the shot, so 0.5 of 10 gives 5, while a negative z is a plain
    // distance, so -2 stays -2. Local x 1 comes out as world z -1. The start offset counts only
    // when asked for, and then moves 5 to 5.5.
    path->startOffset = {7, 7, 1};
    EXPECT_THAT(PlacedPoint({1, 2, 0.5f}), IsNear(Vector3(5, 2, -1)));
    EXPECT_THAT(PlacedPoint({0, 0, -2}), IsNear(Vector3(-2, 0, 0)));
    EXPECT_THAT(PlacedPoint({0, 0, 0.5f}, true), IsNear(Vector3(5.5f, 0, 0)));

    // The curve is read at length / design distance = 10 / 20, which gives 3. That scales the
    // sideways and upward parts, 1 to 3 and 2 to 6, but not the 5 along the shot.
    path->enableDistanceScaleCurve = true;
    path->designDistance = 20;
    path->distanceScaleCurve = AnimationCurve::Linear(0, 0, 1, 6);
    EXPECT_THAT(PlacedPoint({1, 2, 0.5f}), IsNear(Vector3(5, 6, -3)));
    // A negative scale is ignored; applied, it would give (5, -2, 1).
    path->distanceScaleCurve = AnimationCurve::Constant(0, 1, -1);
    EXPECT_THAT(PlacedPoint({1, 2, 0.5f}), IsNear(Vector3(5, 2, -1)));
}

TEST_F(BSplines, PathRunsExactlyFromEndToEndAndFacesAlongItself)
{
    // The frame is not turned, so the zero point lands on its position, which is start + (0, 6,
    // 5).
    const Ref<Transform> frame = SceneObject::Create()->transform();
    frame->setPosition({0, 6.1f, 5.3f});
    const Vector3 start(0, 0.1f, 0.3f);
    const Vector3 end(0, 0.1f, 10.3f);
    spline->Initialize(start, std::array{Vector3::zero}, end, *frame);
    EXPECT_EQ(At(0).position, start);
    EXPECT_EQ(At(1).position, end);
    // `OutBack` overshoots to about 1.05 at 0.8, and the evaluator must hold that at the end of
    // the path.
    EXPECT_EQ(At(0.8f, Ease::OutBack).position, end);
    // A uniform cubic B-spline weighs its four points 1, 23, 23, 1 over 48 here. With the
    // neighbour beyond the start mirrored to -6, the heights -6, 0, 6, 0 give 132 / 48 = 2.75.
    EXPECT_THAT(At(0.25f).position, IsNear(start + Vector3(0, 2.75f, 2.5f)));
    EXPECT_THAT(At(0.5f, Ease::InQuad).position, IsNear(At(0.25f).position));
    EXPECT_THAT(At(0.5f).forward, IsNear(Vector3::forward));
    // The curve leaves towards the middle point and arrives from it; the wider tolerance admits a
    // direction that is only close to the exact tangent.
    EXPECT_THAT(At(0).forward, IsNear(Vector3(0, 6, 5).normalized(), 5e-3f));
    EXPECT_THAT(At(1).forward, IsNear(Vector3(0, -6, 5).normalized(), 5e-3f));
    EXPECT_EQ(At(0.3f).up, Vector3::up);

    // Fitting again replaces the earlier points, and with none in the middle the path is a
    // straight line.
    spline->Initialize(start, {}, end, *frame);
    EXPECT_THAT(At(0.3f).position, IsNear(start + Vector3(0, 0, 3)));
    EXPECT_THAT(At(1).forward, IsNear(Vector3::forward));
}

TEST_F(BSplines, PathWithoutPointsGivesZeros)
{
    const BSplineSample sample = At(0.5f);
    EXPECT_THAT((std::array{sample.position, sample.up, sample.forward}), testing::Each(Vector3::zero));
}

TEST_F(BSplines, DrawingShowsEverySampleAndControlPoint)
{
    // Drawing before any fit must not raise. The counts below are totals over both calls.
    spline->OnDrawGizmosSelected();
    PlacedPoint({0, 2, 0.5f});
    spline->OnDrawGizmosSelected();
    ASSERT_EQ(DebugLines::lines().size(), 2u * 19);
    EXPECT_EQ(DebugLines::lines().back().start, Vector3(10, 0, 0));
    EXPECT_EQ(Gizmos::commands().size(), 2u + 3 + 2);
}

TEST(BakedPaths, SamplerDrawsOnlyTheShareAskedFor)
{
    SplinePath25DSampler sampler{.sampleCollection = Arc};
    sampler.sampleCollection.offset_z = 1;
    sampler.OnDrawGizmosSelected(10, 0.5f);
    ASSERT_EQ(DebugLines::lines().size(), 4u);
    // A third of the way is index 2/3, so x and y are 2/3 of (2, 4). The stored percent there is
    // 0.8 * 2/3, which over a length of 10, plus the offset of 1, gives z 19/3.
    EXPECT_THAT(DebugLines::lines().front().end, IsNear(Vector3(4, 8, 19) / 3));
    EXPECT_EQ(Gizmos::commands().back().start, Vector3(0, 0, 11));
}

TEST(BakedPaths, FlatPathInterpolatesPositionButNotUp)
{
    EXPECT_EQ(Arc.Evaluate25D(0.5f).up, Vector3::up);
    // The odd starting values show what is written: only x and y change, while z and up keep what
    // the caller put there.
    SplineSample25DResult result{{9, 9, 9}, Vector3::left};
    Arc.Evaluate(0.25f, 3, result);
    EXPECT_EQ(result.position, Vector3(1, 2, 9));
    EXPECT_EQ(result.up, Vector3::left);
    // The collection itself refuses a percent above 1, so callers that ease must clamp first. An
    // empty one answers zero.
    EXPECT_THROW(Arc.EvaluatePosition(1.1f), RangeError);
    EXPECT_EQ(SplineSampleCollection25D().EvaluatePosition(0.5f), Vector3::zero);
}

TEST(BakedPaths, SamplerEasesClampsAndStretchesThePath)
{
    SplinePath25DSampler sampler{
        .sampleCollection = Arc, .intIdData = {{1, 10}, {2, 20}, {2, 30}}, .easeFunc = Ease::InQuad};
    Vector3 position;
    Vector3 forward;
    // `InQuad` turns 0.5 into 0.25, where the stored percent is 0.4, hence z 4 of 10. The first
    // stretch is straight from the origin, so forward is the direction of the position.
    sampler.Evaluate25D(0.5f, 10, position, forward);
    EXPECT_THAT(position, IsNear(Vector3(1, 2, 4)));
    EXPECT_THAT(forward, IsNear(position.normalized()));
    sampler.easeFunc = Ease::OutBack;
    sampler.Evaluate25D(0.8f, 10, position, forward);
    EXPECT_EQ(position, Vector3(0, 0, 10));
    // At the very end forward is zero, so a caller must not build a rotation from it unchecked.
    EXPECT_EQ(forward, Vector3::zero);
    // The first entry of a type wins, and an unknown type gives 0.
    EXPECT_EQ(sampler.GetIntIdByType(2), 20);
    EXPECT_EQ(sampler.GetIntIdByType(3), 0);
}

TEST(BakedPaths, CompactPathTurnsItsDirections)
{
    const SampleCollectionSmall path{
        {{{0, 0, 6}, Vector3::up, Vector3::forward, 0}, {{3, 0, 0}, Vector3::up, Vector3::right, 1}}};
    // Positions blend in a straight line but directions turn by angle: a third of 90 degrees is
    // 30, where blending the vectors would give about 26.6.
    const SplineSampleSmall sample = path.Evaluate(1.0 / 3);
    EXPECT_THAT(sample.position, IsNear(Vector3(1, 0, 4)));
    EXPECT_THAT(sample.rotation(), IsNear(Quaternion::Euler(0, 30, 0)));
    EXPECT_THAT(sample.right(), IsNear(sample.rotation() * Vector3::right));
    EXPECT_EQ(path.EvaluatePosition(1), Vector3(3, 0, 0));
    EXPECT_EQ(path.GetForwardDistance(), 6);

    // With forward parallel to up there is no single sideways direction, so right falls back to
    // the x axis.
    const SplineSampleSmall vertical{.up = Vector3::up, .forward = Vector3::up};
    EXPECT_THAT(vertical.rotation(), IsNear(Quaternion::Euler(-90, 0, 0)));
    EXPECT_EQ(vertical.right(), Vector3::right);
}

TEST(BakedPaths, PatrolRoutesAreFoundByTheirFirstMatch)
{
    const auto config = CreateAsset<SplineConfig>();
    // The null entry comes first to show that the lookup steps over it.
    config->Datas = {nullptr, New<SplineConfig::DataModel>(), New<SplineConfig::DataModel>()};
    config->Datas[1]->PartolId = config->Datas[2]->PartolId = "gate";
    EXPECT_EQ(config->GetDataByPartolId("gate"), config->Datas[1]);
    EXPECT_FALSE(config->GetDataByPartolId("wall"));
}
} // namespace Palomir
