/*
 * Checks how PmrWayPointEval turns a fraction of a path into a position and a forward direction,
 * and how it treats too few points. The path shares the caller's point list instead of copying it,
 * so later changes to the list show at once.
 */
#include "Base/Errors.h"
#include "Core/Runtime/Curves/PmrWayPointEval.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/MathsMatchers.h"

namespace Palomir
{
namespace
{
using Mode = PmrWayPointEval::Interpolation;

auto Square()
{
    return std::make_shared<std::vector<Vector3>>(std::vector<Vector3>{{0, 0, 0}, {8, 0, 0}, {8, 0, 8}, {0, 0, 8}});
}
} // namespace

TEST(WayPoints, FractionsMapOntoSegments)
{
    struct Case
    {
        bool looped;
        Mode mode;
        float fraction;
        Vector3 position;
        // Points from the start of the segment to the position, which makes it zero exactly on an
        // inner point such as fraction 0.5 of the loop.
        Vector3 forward;
    };
    // A loop of four points has four segments and an open path three. Looped 1.875 wraps to 0.875
    // * 4 = 3.5, halfway from the last point to the first, while 1 stays on the last point.
    // Negative fractions, and open ones above 1, stop at the ends. SmoothStep turns 0.25 of a
    // segment into 0.15625, or 1.25 of 8 units.
    const Case cases[] = {
        {true, Mode::Linear, 0.5f, {8, 0, 8}, Vector3::zero},
        {true, Mode::Linear, 1.875f, {0, 0, 4}, Vector3::back},
        {true, Mode::Linear, 1, {0, 0, 8}, Vector3::left},
        {true, Mode::Linear, -0.25f, {0, 0, 0}, Vector3::right},
        {true, Mode::SmoothStep, 0.0625f, {1.25f, 0, 0}, Vector3::right},
        {true, Mode::CatmullRom, 0.125f, {4, 0, -1}, Vector3(4, 0, -1).normalized()},
        {false, Mode::CatmullRom, 1 / 6.0f, {4, 0, -0.5f}, Vector3(8, 0, -1).normalized()},
        {false, Mode::Linear, 1.5f, {0, 0, 8}, Vector3::left},
        {false, static_cast<Mode>(9), 0.5f, {}, {}},
    };
    const auto path = New<PmrWayPointEval>();
    for (const Case& test : cases)
    {
        path->Initialize(Square(), test.looped, test.mode);
        const auto point = path->GetPathPosition(test.fraction, false);
        EXPECT_THAT(point.position, IsNear(test.position)) << test.fraction;
        EXPECT_THAT(point.forward, IsNear(test.forward)) << test.fraction;
    }
}

TEST(WayPoints, PointsAreSharedWrappedOnceAndTooFewLogAnError)
{
    const TestSupport::LogCapture log;
    const auto path = New<PmrWayPointEval>();
    EXPECT_THROW(path->GetPoint(0), RangeError);
    const auto points = Square();
    path->Initialize(points, true, Mode::Linear);
    // Only one length is taken off: 9 - 4 = 5 is still past the end, so GetPoint refuses it.
    EXPECT_EQ(path->GetPointIndex(9), 5);
    EXPECT_THROW(path->GetPoint(9), RangeError);

    *points = {Vector3::one};
    EXPECT_EQ(path->GetPathPosition(0.5f, true).position, Vector3::one);
    EXPECT_THAT(log.errors(), testing::ElementsAre("Not enough points to define a curve"));
}
} // namespace Palomir
