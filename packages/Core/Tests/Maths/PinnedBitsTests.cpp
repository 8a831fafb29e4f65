/*
 * Compares headings, quaternion curves and a spline with results fixed to the last bit. Bits
 * writes each float as eight hex digits, one group per component, so there is no tolerance: even a
 * reordered sum that rounds differently fails.
 */
#include "Core/Runtime/Curves/CPMath.h"
#include "Core/Runtime/Maths/ServerMath.h"
#include "Core/Runtime/SceneObjects/TransformUtils.h"
#include "Core/Runtime/Spline/BSplinePath25DEvaluator.h"
#include "Core/Runtime/Spline/BSplinePath25DPathData.h"
#include "TestSupport/FloatBits.h"

#include <array>
#include <gtest/gtest.h>

namespace Palomir
{
// Headings are what the client and the server agree on, and curves and splines place what a replay shows: they keep
// their bits on every processor. Each expectation is the result's bits in hex.

TEST(PinnedBits, ServerHeadingsMatchTheServersBits)
{
    EXPECT_EQ(Bits(ServerMath::Axis2Angle(Vector2(0.3f, -2.7f))), "432da8e9");
    // Angle is the heading from the first point to the second: the step (-5.5, 5.25) lies about
    // 46.3 degrees to the left of straight ahead, hence the negative result.
    EXPECT_EQ(Bits(ServerMath::Angle(Vector2(1.5f, 2), Vector2(-4, 7.25f))), "c2395431");
    // Height plays no part: the step is -4.5 along x and 7 along z, about -32.7 degrees.
    EXPECT_EQ(Bits(ServerMath::Angle(Vector3(1, 5, 2), Vector3(-3.5f, 0, 9))), "c202f0de");
    EXPECT_EQ(Bits(TransformUtils::Axis2Angle(-0.8f, 0.45f)), "c27291a9");
}

TEST(PinnedBits, SphericalCurvesAndSplines)
{
    const Quaternion a = Quaternion::Euler(10, 20, 30);
    const Quaternion b = Quaternion::Euler(-40, 175, 5);
    EXPECT_EQ(Bits(CPMath::Slerp(a, b, 0.35f)), "3de4e839 3f0ba3ff 3eb0a988 3f416e3b");
    // Exp undoes Log only up to rounding, so the result has bits of its own to compare.
    EXPECT_EQ(Bits(CPMath::Exp(CPMath::Log(a))), "3e02be67 3e145aef 3e750a9f 3f7398af");
    EXPECT_EQ(Bits(CPMath::CalculateCubic(a, b, Quaternion::Euler(5, -60, 0), Quaternion::Euler(0, 90, 45), 0.6f)),
              "3e78e295 3f01b5c1 3e884eb0 3f487c97");
    EXPECT_EQ(Bits(CPMath::SignedAngle({1, 0, 0.2f}, {-0.4f, 0.1f, -1}, Vector3::up)), "c2f5e725");

    const auto path = New<BSplinePath25DPathData>();
    const auto spline = New<BSplinePath25DEvaluator>();
    spline->Initialize(*path, {}, false, std::array{Vector3(1, 2, 0.5f), Vector3(-1, 0.5f, 3)}, {10, 1, 4}, 11,
                       Quaternion::Euler(0, 70, 0));
    EXPECT_EQ(Bits(spline->EvaluatePosition(0.37f)), "41293705 3fb64c93 40593319");
    BSplineSample sample;
    // The easing is applied to the progress before the spline is sampled, and the sample receives
    // both position and forward direction.
    spline->Evaluate(0.62f, sample, Ease::InOutSine);
    EXPECT_EQ(Bits(sample.position), "41b8b05c 3f4f56a7 4110736a");
    EXPECT_EQ(Bits(sample.forward), "bc255ed7 bf1355c0 3f51561d");
}
} // namespace Palomir
