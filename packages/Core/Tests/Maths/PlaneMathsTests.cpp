/*
 * Checks the maths that works on the ground plane, where x and z count and height is mostly
 * ignored: distances, similar directions, headings in degrees, and positions rounded to integers.
 */
#include "Core/Runtime/Globals/PmrGlobals.h"
#include "Core/Runtime/Maths/PmrMath.h"
#include "Core/Runtime/Maths/PmrPos2D.h"
#include "Core/Runtime/Maths/ServerMath.h"
#include "TestSupport/MathsMatchers.h"

namespace Palomir
{
TEST(PlaneMaths, DistancesIgnoreHeight)
{
    const Vector3 a(1, 5, 2);
    const Vector3 b(4, -3, -2);
    // The points differ by (3, -8, -4). On the plane that gives 3 + 4 = 7, a larger part of 4 and
    // a length of 5. SqrDistance keeps the height: 9 + 64 + 16 = 89.
    EXPECT_EQ(PmrMath::ManhattanDistance(a, b), 7);
    EXPECT_EQ(PmrMath::IsoMatricMaxDistance(a, b), 4);
    EXPECT_EQ(PmrMath::DistanceXZ(a, b), 5);
    EXPECT_EQ(PmrMath::SqrDistance(a, b), 89);
    EXPECT_TRUE(PmrMath::ApproximatelyCM({}, {0.009f, 0}));
    EXPECT_FALSE(PmrMath::ApproximatelyCM({}, {0.011f, 0}));
}

TEST(PlaneMaths, OnlyThePointFormFlattensDirections)
{
    const Vector3 steep(1, 9, 0);
    EXPECT_TRUE(PmrMath::IsSimilarDirection(Vector3::zero, steep, Vector3::right, 1));
    // Given as a direction, steep keeps its height and is about 84 degrees away from right. Given
    // as two points, it is flattened and matches within 1 degree.
    EXPECT_FALSE(PmrMath::IsSimilarDirection(steep, Vector3::right, 80));
    // Two equal points have no direction, and the result is as if they were 90 degrees off.
    EXPECT_FALSE(PmrMath::IsSimilarDirection(steep, steep, Vector3::back, 89));
    EXPECT_TRUE(PmrMath::IsSimilarDirection(steep, steep, Vector3::back, 90));
}

TEST(PlaneMaths, HeadingsRunClockwiseFromZ)
{
    EXPECT_FLOAT_EQ(ServerMath::Axis2Angle(Vector3::right), 90);
    EXPECT_FLOAT_EQ(ServerMath::Axis2Angle(Vector3::back), 180);
    // The step from the first point to the second is (-1, 1), which is 45 degrees to the left of
    // z.
    EXPECT_FLOAT_EQ(ServerMath::Angle(Vector2(3, 1), Vector2(2, 2)), -45);
    // A step this short counts as none and gives 0 instead of 90.
    EXPECT_EQ(ServerMath::Angle(Vector3::zero, Vector3(1e-6f, 0, 0)), 0);
}

TEST(PlaneMaths, PositionsRoundDownAndNonFiniteOnesBecomeTheSmallestInteger)
{
    constexpr int Smallest = std::numeric_limits<int>::min();
    // Coordinates are stored in hundredths and rounded down, so 123.9 becomes 123 and -0.1 becomes
    // -1, not 0.
    EXPECT_EQ(PmrPos2D(1.239f, -0.001f), PmrPos2D(123, -1));
    EXPECT_TRUE(PmrTilePos2D(Vector3(2.99f, 7, -0.5f)).IsSame(2, -1));
    // C++ leaves the conversion of such floats to int undefined, so the result has to be chosen
    // explicitly to be the same everywhere.
    EXPECT_EQ(PmrPos2D(Maths::Infinity, std::nanf("")), PmrPos2D(Smallest, Smallest));
    EXPECT_THAT(PmrMath::ToMeter(150, -20), IsNear(Vector2(1.5f, -0.2f)));
}

TEST(PlaneMaths, TilesAreNearTheirCentreOnlyWithAToleranceOfHalfATile)
{
    const PmrTilePos2D tile(3, -4);
    EXPECT_FALSE(tile.IsAlmostNearCenter());
    // A tile's own position is half a tile from its centre on each axis, so 0.6 is enough.
    // IsNearCenter does not use this tolerance and stays false.
    PmrGlobals::TILE_EPSILON_LOOSE = 0.6f;
    EXPECT_TRUE(tile.IsAlmostNearCenter());
    EXPECT_FALSE(tile.IsNearCenter());
}
} // namespace Palomir
