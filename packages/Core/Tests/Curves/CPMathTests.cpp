/*
 * Pins the interpolation formulas of CPMath to hand-computed values, along with their argument
 * orders, quaternion edge cases and angle signs. Inputs are chosen so that each weight shows up as
 * its own summand.
 */
#include "Core/Runtime/Curves/CPMath.h"
#include "TestSupport/MathsMatchers.h"

namespace Palomir
{
TEST(CPMath, FormulasWeighTheirPointsInTheirOwnOrder)
{
    EXPECT_THAT(CPMath::CalculateBezier<Vector2>(0.25f, {64, 0}, {0, 64}, {640, 0}, {0, 640}),
                IsNear(Vector2(117, 37)));
    // The order is start, second control, end, first control: at 0.25 the weights 9/64, 1/64 and
    // 27/64 fall on 64, 6400 and 640.
    EXPECT_FLOAT_EQ(CPMath::CalculateCubic(0, 64, 6400, 640, 0.25f), 9 + 100 + 270);
    EXPECT_FLOAT_EQ(CPMath::CalculateCatmullRom(0.0f, 1.0f, 4.0f, 9.0f, 0.5f), 2.25f);
    EXPECT_FLOAT_EQ(CPMath::CalculateHermite(0.0f, 1.0f, 4.0f, 10.0f, 0.5f, 0.5f, 1), 2.375f);
    EXPECT_FLOAT_EQ(Interpolation::CurveInterpolations::QuadraticBezier(0.25f, 16.0f, 160.0f, 1600.0f), 169);
}

TEST(CPMath, SphericalCubicKeepsASteadyTurnSteadyWhateverTheSigns)
{
    const auto yaw = [](float degrees) { return Quaternion::Euler(0, degrees, 0); };
    // The order is start, previous, following, end, so this is a steady 0, 20, 40, 60 with some
    // turns written 360 higher. In the next case the ends blend to 20 and the controls to 15, and
    // the weight 2 * 0.5 * 0.5 gives 17.5.
    EXPECT_THAT(CPMath::CalculateCubic(yaw(20), yaw(360), yaw(420), yaw(400), 0.25f), IsNear(yaw(25)));
    // From rest into a turn of 40 degrees a step, the controls lie at -10 and 40 degrees.
    EXPECT_THAT(CPMath::CalculateCubic(yaw(0), yaw(0), yaw(80), yaw(40), 0.5f), IsNear(yaw(17.5f)));
}

TEST(CPMath, SlerpGoesTheLongWayAndSurvivesOpposites)
{
    EXPECT_THAT(CPMath::Slerp({}, Quaternion::Euler(0, 270, 0), 0.5f), IsNear(Quaternion::Euler(0, 135, 0)));
    EXPECT_THAT(CPMath::Slerp({}, {0, 0, 0, -1}, 0.5f), IsNear(Quaternion(0, 0, -0.70711f, 0.70711f)));
    EXPECT_EQ(CPMath::Nlerp({}, {1, 0, 0, 0}, 0.5f), Quaternion(0.5f, 0, 0, 0.5f));
    EXPECT_EQ(CPMath::Normalize({0, 0, 0, 0}), Quaternion::identity);
    // A w just above 1 is outside the domain of acos and must not yield NaN.
    EXPECT_EQ(CPMath::Log({1e-4f, 0, 0, 1.0000001f}).x, 0);
}

TEST(CPMath, AnglesKeepTheirOddConventions)
{
    EXPECT_EQ(CPMath::ClampAngle(30, 10, 20), -10);
    EXPECT_EQ(CPMath::ClampAngle(-400, -90, 90), -40);
    EXPECT_FLOAT_EQ(CPMath::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), -90);
    EXPECT_FLOAT_EQ(CPMath::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), 90);
}
} // namespace Palomir
