/*
 * Converts results to hex text and compares that text, so a change in the last bit of one
 * component fails a test. The inputs mix ordinary values with sensitive ones, such as nearly
 * parallel vectors and rotations at or close to a pole. Most cases are independent of one another,
 * but the random points depend on the seed and on the order of the draws.
 */
#include "Engine/Maths/AnimationCurve.h"
#include "Engine/Maths/Matrix4x4.h"
#include "Engine/Maths/Quaternion.h"
#include "Engine/Maths/Random.h"
#include "Engine/Maths/Vector2.h"
#include "TestSupport/FloatBits.h"

#include <gtest/gtest.h>

namespace Engine
{
// The maths built on the elementary functions keep their bits on every processor: a game that replays, or that agrees
// with a server, sees the same angles and rotations wherever it runs. Each expectation is the result's bits in hex.

TEST(PinnedBits, AnglesBetweenVectorsAndRotations)
{
    EXPECT_EQ(Bits(Vector3::Angle({1, 2, 3}, {-2, 0.5f, 1})), "429904d8");
    // The vectors are almost parallel, where the cosine is close to 1 and a tiny error in it moves
    // the angle noticeably.
    EXPECT_EQ(Bits(Vector3::Angle({0.3f, -7, 0.01f}, {0.31f, -6.9f, 0.02f})), "3e179725");
    // The C library of x86-64 rounds this one's arc cosine otherwise.
    EXPECT_EQ(Bits(Vector3::Angle({-4, -4, 0.5f}, {-4, -4, 1.5f})), "411ccc67");
    EXPECT_EQ(Bits(Vector3::SignedAngle({1, 0, 0.2f}, {-0.4f, 0, -1}, Vector3::up)), "42f63901");
    EXPECT_EQ(Bits(Vector2::Angle({3, 1}, {-1, 5})), "42a5bffd");
    EXPECT_EQ(Bits(Vector2::SignedAngle({0.2f, 1}, {1, -0.3f})), "c2bec754");
    EXPECT_EQ(Bits(Quaternion::Angle(Quaternion::Euler(10, 20, 30), Quaternion::Euler(-40, 75, 5))), "428f561c");
    EXPECT_EQ(Bits(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 0.5f, 0))), "3f001e0b");
}

TEST(PinnedBits, EulerAnglesBothWays)
{
    EXPECT_EQ(Bits(Quaternion::Euler(10, 20, 30)), "3e02be66 3e145aef 3e750a9f 3f7398af");
    EXPECT_EQ(Bits(Quaternion::Euler(-89.9f, 359, 181)), "3735f200 bf34dc80 bf352d5e 37336800");
    EXPECT_EQ(Bits(Quaternion::AngleAxis(123.4f, {1, -2, 0.5f})), "3ec4bf46 bf44bf46 3e44bf46 3ef2bbb0");
    // The round trip is not bit-exact: 20 degrees comes back as 41a00001, one step above 41a00000,
    // and the expectation keeps that residue.
    EXPECT_EQ(Bits(Quaternion::Euler(10, 20, 30).eulerAngles()), "41200000 41a00001 41f00000");
    EXPECT_EQ(Bits(Quaternion(0.1f, -0.7f, 0.2f, 0.5f).eulerAngles()), "41e60333 437c5992 409f081f");
    // At the pole the Z angle is given up entirely, so its bits are plain zero.
    EXPECT_EQ(Bits(Quaternion::Euler(90, 45, 0).eulerAngles()), "42b40000 42340001 00000000");
}

TEST(PinnedBits, SlerpAndLookRotation)
{
    const Quaternion a = Quaternion::Euler(10, 20, 30);
    const Quaternion b = Quaternion::Euler(-40, 175, 5);
    EXPECT_EQ(Bits(Quaternion::Slerp(a, b, 0.3f)), "3decca50 3efcaa98 3eab0380 3f4b7102");
    // A factor of 1.7 carries the rotation past b, which the clamped version would not do.
    EXPECT_EQ(Bits(Quaternion::SlerpUnclamped(a, b, 1.7f)), "bdac9f3b 3f22b593 3da163b5 bf436b9f");
    EXPECT_EQ(Bits(Quaternion::RotateTowards(a, b, 12.5f)), "3e0158c4 3e7b52d7 3e8a23a8 3f6c2936");
    EXPECT_EQ(Bits(Vector3::Slerp({1, 2, 3}, {-3, 0.5f, 2}, 0.4f)), "bf56f0ed 3fd85e83 404bbfc0");
    // Both limits bite: the direction turns by 0.7 radians, and the length grows from 1 to just
    // 1.1 although the target is about 3.17 long.
    EXPECT_EQ(Bits(Vector3::RotateTowards({1, 0, 0}, {0.2f, 3, 1}, 0.7f, 0.1f)), "3f57612c 3f2c1a2e 3e657840");
    EXPECT_EQ(Bits(Quaternion::LookRotation({1, -0.5f, 2}, {0.1f, 1, 0})), "3dc56bbe 3e6e8de7 bd8d3658 3f7719bd");
    EXPECT_EQ(Bits(Quaternion::FromToRotation({1, 2, 3}, {-2, 0.5f, 1})), "3d181a8a bf051736 3eab1dd9 3f49072f");
}

TEST(PinnedBits, PerspectiveAndCurves)
{
    // The text runs column by column: the twelfth entry, bf800000, is the -1 in the bottom row
    // that makes w the negated view depth.
    EXPECT_EQ(Bits(Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000)),
              "3f796a50 00000000 00000000 00000000 00000000 3fddb3d6 00000000 00000000 00000000 00000000 bf8013aa "
              "bf800000 00000000 00000000 bf19a566 00000000");
    EXPECT_EQ(Bits(Matrix4x4::Perspective(37.5f, 0.75f, 0.01f, 50)),
              "407b6247 00000000 00000000 00000000 00000000 403c89b5 00000000 00000000 00000000 00000000 bf800d1c "
              "bf800000 00000000 00000000 bca3df6e 00000000");
    const AnimationCurve curve = AnimationCurve::EaseInOut(0, 1, 2, -3);
    // At 0.7 of 2 the eased fraction is 3 * 0.35² - 2 * 0.35³ = 0.28175, so the value is near 1 -
    // 4 * 0.28175 = -0.127.
    EXPECT_EQ(Bits(curve.Evaluate(0.7f)), "be020c42");
    // Time 1.9 falls in the second segment, which is shaped by the tangent leaving the middle key
    // and the one entering the last.
    EXPECT_EQ(Bits(AnimationCurve({{0, 0, 1, 2}, {1, 3, -1, 0}, {2.5f, 1, 0, 4}}).Evaluate(1.9f)), "3fda1cae");
}

TEST(PinnedBits, PointsOnTheSphereFollowTheSeed)
{
    // One seed serves both draws, so the second point also pins how much of the sequence the first
    // consumes.
    Random::InitState(17);
    EXPECT_EQ(Bits(Random::onUnitSphere()), "bf77a05c be06ac82 be5e1ef1");
    EXPECT_EQ(Bits(Random::onUnitSphere()), "3f08e4ed 3f291120 3f06f402");
}
} // namespace Engine
