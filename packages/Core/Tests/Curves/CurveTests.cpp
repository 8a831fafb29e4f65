/*
 * Checks arc-length lookup on a Bezier line, and the spline types, closing and moving frames of
 * SplineCurve. Arc lengths are cached and need UpdateArcLengths after a control point changes,
 * whereas a spline reads its points and its closed flag on each GetPoint. The tests change these
 * fields on live curves to show both.
 */
#include "Base/Errors.h"
#include "Core/Runtime/Curves/CubicBezierCurve.h"
#include "Core/Runtime/Curves/SplineCurve.h"
#include "TestSupport/MathsMatchers.h"

namespace Palomir::Curves
{
namespace
{
/// Ten units along x, at x = 10 t^3.
Ref<CubicBezierCurve> AcceleratingLine()
{
    return New<CubicBezierCurve>(Vector3::zero, Vector3::zero, Vector3::zero, Vector3(10, 0, 0));
}

const std::vector<Vector3> Knot{{0, 0, 0}, {4, 1, 0}, {5, 5, 3}, {0, 4, -2}, {-3, 1, 4}};
} // namespace

TEST(Curves, ArcLengthSpacesPointsEvenlyAndStopsAtTheEnds)
{
    const auto line = AcceleratingLine();
    EXPECT_NEAR(line->GetLength(), 10, 1e-4f);
    // Length grows as t^3, so an eighth of the way along is t = 0.5.
    EXPECT_NEAR(line->GetUtoTmapping(0.125f), 0.5f, 1e-4f);
    // A given distance overrides the fraction: 1.25 of 10 units is again an eighth, whatever the
    // 0.9 says. Distances beyond either end are held to 1 and 0.
    EXPECT_NEAR(line->GetUtoTmapping(0.9f, 1.25f), 0.5f, 1e-4f);
    EXPECT_THAT(line->GetSpacedPoints(4).at(3), IsNear(Vector3(7.5f, 0, 0), 1e-3f));
    EXPECT_EQ(line->GetUtoTmapping(0, 11), 1);
    EXPECT_EQ(line->GetUtoTmapping(0, -1), 0);
    EXPECT_THAT(line->GetPoints(0), testing::ElementsAre(Vector3::zero));
    EXPECT_THROW(line->GetPoints(-1), RangeError);
}

TEST(Curves, LengthsStayCachedUntilUpdated)
{
    const auto line = AcceleratingLine();
    const float before = line->GetLength();
    line->v3.x = 20;
    EXPECT_EQ(line->GetLength(), before);
    line->UpdateArcLengths();
    EXPECT_NEAR(line->GetLength(), 20, 1e-4f);
}

TEST(Curves, SplineTypesDifferBetweenThePointsAndAgreeOnThem)
{
    // Spacings 1, 4, 9 give the tangents 8/3 and 4.8 to the centripetal form, 4 and 4 to the chordal one.
    const std::vector<Vector3> points{{0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {14, 0, 0}};
    // Halfway through the middle segment a cubic gives 3 + (m1 - m2) / 8 for the tangents m1 and
    // m2. The last type scales the neighbours' difference by the tension 0.25: 1.25 and 3.25,
    // hence 2.75.
    const std::pair<SplineType, float> cases[] = {{SplineType::Centripetal, 3 + (8.0f / 3 - 4.8f) / 8},
                                                  {SplineType::Chordal, 3},
                                                  {SplineType::Catmullrom, 2.75f}};
    for (const auto& [type, middle] : cases)
    {
        const auto spline = New<SplineCurve>(points, false, type, 0.25f);
        EXPECT_NEAR(spline->GetPoint(0.5f).x, middle, 1e-4f);
        EXPECT_THAT(spline->GetPoints(3),
                    testing::ElementsAre(IsNear(points[0]), IsNear(points[1]), IsNear(points[2]), IsNear(points[3])));
    }
}

TEST(Curves, ClosedSplinesWrapAndOpenOnesNeedASegment)
{
    const auto spline = New<SplineCurve>(Knot, true, SplineType::Centripetal, 0.5f);
    // A closed curve wraps the parameter, so -0.3 is 0.7. Once it is open, the same value has no
    // segment and raises an error.
    EXPECT_THAT(spline->GetPoint(-0.3f), IsNear(spline->GetPoint(0.7f)));
    spline->closed = false;
    EXPECT_THROW(spline->GetPoint(-0.3f), RangeError);
    spline->points.resize(2);
    // Two points make a single straight segment, and a quarter of (4, 1, 0) is (1, 0.25, 0).
    EXPECT_THAT(spline->GetPoint(0.25f), IsNear(Vector3(1, 0.25f, 0)));
    spline->points.resize(1);
    EXPECT_THROW(spline->GetPoint(0), RangeError);
}

TEST(Curves, FramesAreOrthonormalAndAClosedCurveMeetsItself)
{
    const auto spline = New<SplineCurve>(Knot, true, SplineType::Centripetal, 0.5f);
    const FrenetFrames frames = spline->ComputeFrenetFrames(40, true);
    // Forty divisions have 41 ends, and on a closed curve the last one is the same place as the
    // first.
    ASSERT_EQ(frames.binormals.size(), 41u);
    for (std::size_t i = 0; i < frames.binormals.size(); ++i)
    {
        EXPECT_THAT(Vector3::Cross(frames.normals[i], frames.binormals[i]), IsNear(frames.tangents[i], 1e-2f));
    }
    EXPECT_THAT(frames.normals.back(), IsNear(frames.normals.front(), 1e-2f));
    // Without the closing flag, the normal carried round the loop returns turned by more than 2
    // degrees. With it the two ends must agree.
    EXPECT_GT(Vector3::Angle(spline->ComputeFrenetFrames(40, false).normals.back(), frames.normals.front()), 2);
}
} // namespace Palomir::Curves
