/*
 * Checks reflection matrices and the seeded random generator. The matrix test follows single
 * points through a mirror and then multiplies a mirror by itself. The generator tests run
 * instances side by side, comparing their sequences under equal and different seeds, and replace
 * the calendar clock for the case without a seed.
 */
#include "Base/Time/DateTime.h"
#include "Engine/Maths/Matrix4x4.h"
#include "Engine/Maths/RandomGenerator.h"
#include "TestSupport/MathsMatchers.h"

#include <set>

namespace Engine
{
TEST(Matrices, ReflectionMirrorsPointsAboutThePlaneAndTwiceIsTheIdentity)
{
    // The plane y = 2, written as (0, 1, 0) . p - 2 = 0.
    const Matrix4x4 mirror = Matrix4x4::Reflection({0.0f, 1.0f, 0.0f, -2.0f});
    // The point lies 3 above the plane at y = 2, so its image lies 3 below, at -1.
    EXPECT_EQ(mirror.MultiplyPoint3x4({3.0f, 5.0f, -1.0f}), Vector3(3.0f, -1.0f, -1.0f));
    EXPECT_EQ(mirror.MultiplyPoint3x4({0.0f, 2.0f, 7.0f}), Vector3(0.0f, 2.0f, 7.0f));
    // A direction ignores the plane's offset, so its Y just changes sign.
    EXPECT_EQ(mirror.MultiplyVector({1.0f, 1.0f, 0.0f}), Vector3(1.0f, -1.0f, 0.0f));
    EXPECT_FLOAT_EQ(mirror.determinant(), -1.0f);

    // A slanted plane through the origin: points on it stay, its normal flips, and mirroring twice changes nothing.
    const Vector3 normal = Vector3(1.0f, 1.0f, 0.0f).normalized();
    const Matrix4x4 slanted = Matrix4x4::Reflection(Vector4(normal, 0.0f));
    EXPECT_THAT(slanted.MultiplyPoint3x4({1.0f, -1.0f, 4.0f}), IsNear(Vector3(1.0f, -1.0f, 4.0f)));
    EXPECT_THAT(slanted.MultiplyVector(normal), IsNear(-normal));
    const Matrix4x4 twice = slanted * slanted;
    for (int row = 0; row < 4; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            EXPECT_NEAR(twice(row, column), row == column ? 1.0f : 0.0f, 1e-6f);
        }
    }
}

TEST(RandomGenerators, ASeedRepeatsTheSequenceAndRangesKeepTheirEnds)
{
    RandomGenerator first(42);
    RandomGenerator second(42);
    RandomGenerator other(43);
    bool differs = false;
    for (int i = 0; i < 50; ++i)
    {
        const int value = first.Next();
        EXPECT_EQ(second.Next(), value);
        // Once a difference is found, the short circuit stops drawing from the third generator.
        // One differing value is enough.
        differs = differs || other.Next() != value;
        EXPECT_GE(value, 0);
    }
    EXPECT_TRUE(differs);

    std::set<int> seen;
    for (int i = 0; i < 300; ++i)
    {
        seen.insert(first.Next(-1, 2));
        const double unit = first.NextDouble();
        EXPECT_GE(unit, 0.0);
        EXPECT_LT(unit, 1.0);
        const float ranged = first.Range(-3.0f, 3.0f);
        EXPECT_GE(ranged, -3.0f);
        // A float range may return its upper end, unlike NextDouble, which stays below 1.
        EXPECT_LE(ranged, 3.0f);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // Empty ranges return a value instead of failing: the lower bound for two arguments, zero for
    // a limit of zero or less.
    EXPECT_EQ(first.Next(5, 5), 5);
    EXPECT_EQ(first.Next(0), 0);
    EXPECT_EQ(first.Next(-4), 0);
}

TEST(RandomGenerators, WithoutASeedTheCalendarClockSeedsIt)
{
    DateTime::SetNow(DateTime(2026, 3, 1, 12, 0, 0, 5));
    RandomGenerator a;
    RandomGenerator b;
    DateTime::SetNow(DateTime(2026, 3, 1, 12, 0, 0, 6));
    RandomGenerator c;
    // The clock is released before the first draw, so the agreement of a and b shows that the seed
    // is taken at construction.
    DateTime::SetNow(std::nullopt);
    const int fromA = a.Next();
    EXPECT_EQ(b.Next(), fromA);
    EXPECT_NE(c.Next(), fromA);
}
} // namespace Engine
