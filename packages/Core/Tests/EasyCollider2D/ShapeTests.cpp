/*
 * Checks hit tests and outlines of the flat shapes circle, fan, rectangle and trapezoid. Shapes
 * lie in the x-z plane, so the points carry an arbitrary height that must not matter. Hit tests
 * use positions just inside and just outside each border, and the outlines are drawn into a line
 * renderer and read back. Drawing takes ground heights from a service set globally through
 * EasyColliderLocator.
 */
#include "Core/Runtime/EasyCollider2D/Circle.h"
#include "Core/Runtime/EasyCollider2D/EasyColliderLocator.h"
#include "Core/Runtime/EasyCollider2D/Fan.h"
#include "Core/Runtime/EasyCollider2D/Rectangle.h"
#include "Core/Runtime/EasyCollider2D/Trapezoid.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Scenes/SceneObject.h"
#include "TestSupport/MathsMatchers.h"

namespace Palomir::EasyCollider2D
{
namespace
{
Vector3 Ground(float x, float z)
{
    return {x, 99, z};
}

/// Ground that rises one to one along x.
class Slope final : public virtual IEasyColliderWorldService
{
public:
    bool GetHeight(float x, float, float& y) override
    {
        y = x;
        return true;
    }
};

std::vector<Vector3> Drawing(const Shape& shape, Vector3 at)
{
    const auto line = SceneObject::Create()->AddComponent<LineRenderer>();
    shape.Draw(at, *line);
    EXPECT_TRUE(line->loop);
    return line->positions;
}
} // namespace

TEST(HitShapes, CircleExcludesItsRimAndReportsDistanceOnlyOnAHit)
{
    const auto circle = New<Circle>();
    circle->Setup(Ground(1, 1), 5);
    float distance = -1;
    // The point is 3 and 4 away from the centre, exactly 5, which is not a hit, and the distance
    // is left untouched. With a radius of 0.1 it hits, and the distance reported is the one to the
    // centre, not to the rim.
    EXPECT_FALSE(circle->Intersect(4, 5, distance));
    EXPECT_EQ(distance, -1);
    EXPECT_TRUE(circle->IntersectCircle(Ground(4, 5), 0.1f, distance));
    EXPECT_EQ(distance, 5);
}

TEST(HitShapes, FanHitsWhatTouchesItsSliceAndKeepsTheOpeningOfSetup)
{
    const auto fan = New<Fan>();
    fan->Setup(Ground(1, 1), Vector3::right, 4, 90);
    // Changes nothing in the hits below: the slice still opens 45 degrees to each side. (3, 2.9)
    // is off by 2 and 1.9 and lies inside, while (3, -1.1) is off by 2 and -2.1 and lies outside.
    fan->setAngle(180);
    // (2, 4) lies sqrt(2) from the edge, and (-1, 1) lies 2 behind the apex.
    const std::tuple<Vector3, float, bool> cases[] = {
        {Ground(1, 1), 0, true},      {Ground(3, 2.9f), 0, true},   {Ground(3, -1.1f), 0, false},
        {Ground(5.01f, 1), 0, false}, {Ground(2, 4), 1.42f, true},  {Ground(2, 4), 1.41f, false},
        {Ground(-1, 1), 2, true},     {Ground(-1, 1), 1.9f, false},
    };
    float unused = 0;
    for (const auto& [point, radius, hits] : cases)
    {
        EXPECT_EQ(fan->IntersectCircle(point, radius, unused, unused), hits) << point << radius;
    }
    EXPECT_THAT(fan->Right(), IsNear(Vector2::down));
}

TEST(HitShapes, RectangleTurnsAboutItsCentreAndLeavesItsBoundsWhenMoved)
{
    const auto box = New<Rectangle>();
    box->Setup(Ground(10, 10), {0, 3}, 2, 6, 90); // Covers x from 10 to 16 and z from 9 to 11.
    float sqrDistance = 0;
    EXPECT_TRUE(box->Intersect(Ground(15, 10.5f), sqrDistance));
    // Measured from the position (10, 10) given to Setup, 5 * 5 + 0.5 * 0.5, and not from the
    // middle of the box at (13, 10).
    EXPECT_EQ(sqrDistance, 25.25f);
    EXPECT_FALSE(box->Intersect(Ground(10, 15)));
    EXPECT_THAT(box->Right(), IsNear(Vector2::down));
    EXPECT_THAT(box->Forward(), IsNear(Vector2::left));

    box->setAngle(0);
    box->setCenter({0, 0});
    // Unturned, the bounds are x from 9 to 11 and z from 10 to 16, and the new centre has not
    // moved them. Their corner still counts as inside.
    EXPECT_TRUE(box->Intersect(Ground(11, 16)));
    box->setWidth(2);
    // Setting the width takes the x bounds anew from the centre, now -1 to 1, while z still
    // reaches 16.
    EXPECT_TRUE(box->Intersect(Ground(1, 16)));
}

TEST(HitShapes, RectangleMeasuresACircleByTheRegionItLiesIn)
{
    const auto box = New<Rectangle>();
    box->Setup(Vector3::zero, {1, 0}, 2, 4, 0);
    // The box covers x from 0 to 2 and z from -2 to 2. Facing a side, the result is the offset
    // from the box's middle along that side: 1.5 - 1 = 0.5 for the first. Past a corner it is the
    // distance to that corner, 3 and 4 giving 5, which still touches. A miss writes 0.
    const std::tuple<Vector3, bool, float> cases[] = {
        {Ground(1.5f, 6), true, 0.5f}, {Ground(-4, 1.5f), true, 1.5f}, {Ground(5, 6), true, 5},
        {Ground(6, 6), false, 0},      {Ground(1, 7.1f), false, 0},
    };
    for (const auto& [point, hits, expected] : cases)
    {
        float distance = -1;
        EXPECT_EQ(box->IntersectCircle(point, 5, distance), hits) << point;
        EXPECT_EQ(distance, expected) << point;
    }

    Vector2 foot;
    // The line runs through the first point with the given slope, here y = 2x + 1, and the foot of
    // (5, 1) on it is (1, 3). Slope 0 is taken as the upright line, so the foot keeps x = 2 and
    // takes y = 7.
    Rectangle::GetProjectivePoint({0, 1}, 2, {5, 1}, foot);
    EXPECT_THAT(foot, IsNear(Vector2(1, 3)));
    Rectangle::GetProjectivePoint({2, 1}, 0, {5, 7}, foot);
    EXPECT_EQ(foot, Vector2(2, 7));
}

TEST(HitShapes, TrapezoidFollowsItsLegsWhicheverEdgeIsWider)
{
    // Widths 2 and 8 with legs of 5 are 4 high. One unit from the narrow edge the half width is 1.75.
    const std::tuple<float, float, bool> cases[] = {
        {0, 0, true},      {1.7f, 1, true},  {1.8f, 1, false},  {3.2f, -1, true},
        {3.3f, -1, false}, {0, 2.1f, false}, {0, -2.1f, false},
    };
    const auto wideBottom = New<Trapezoid>();
    const auto wideTop = New<Trapezoid>();
    wideBottom->Setup(Ground(10, 0), {}, 2, 8, 5, 5, 0);
    // Swapping the widths and turning by 180 degrees gives the same outline, so both shapes must
    // agree at each point and its mirror image.
    wideTop->Setup(Ground(10, 0), {}, 8, 2, 5, 5, 180);
    for (const auto& [x, z, inside] : cases)
    {
        for (const Vector3 point : {Ground(10 + x, z), Ground(10 - x, z)})
        {
            EXPECT_EQ(wideBottom->Intersect(point), inside) << point;
            EXPECT_EQ(wideTop->Intersect(point), inside) << point;
        }
    }
}

TEST(HitShapes, TrapezoidHoldsItsEdgesAndCornersWhicheverWidthIsGreaterOrWhenTheyAreEqual)
{
    // Narrowing: top 10, bottom 4, legs of 5 over a height of 4. Widening: the same upside down. Equal widths: a
    // rectangle 4 wide and 3 high, whose legs are upright.
    struct Shape
    {
        // The height is not passed to Setup, which has to derive it from the widths and legs. It
        // serves only to place the expected points.
        float top, bottom, leg, height;
    };
    for (const auto [topWidth, bottomWidth, leg, height] : {Shape{10, 4, 5, 4}, Shape{4, 10, 5, 4}, Shape{4, 4, 3, 3}})
    {
        const auto trapezoid = New<Trapezoid>();
        trapezoid->Setup({}, {}, topWidth, bottomWidth, leg, leg, 0);
        const float halfHeight = height / 2;
        const float halfTop = topWidth / 2;
        const float halfBottom = bottomWidth / 2;
        // Halfway up, the half width is the mean of the two: for 10 over 4 it is (5 + 2) / 2 =
        // 3.5.
        const float halfMiddle = (halfTop + halfBottom) / 2;
        const std::tuple<float, float, bool> cases[] = {
            {-halfTop, halfHeight, true},
            {halfTop, halfHeight, true},
            {-halfBottom, -halfHeight, true},
            {halfBottom, -halfHeight, true},
            {0, halfHeight, true},
            {0, -halfHeight, true},
            {-halfMiddle, 0, true},
            {halfMiddle, 0, true},
            {0, 0, true},
            {halfTop + 0.01f, halfHeight, false},
            {-halfBottom - 0.01f, -halfHeight, false},
            {halfMiddle + 0.01f, 0, false},
            {-halfMiddle - 0.01f, 0, false},
            {0, halfHeight + 0.01f, false},
            {0, -halfHeight - 0.01f, false},
        };
        for (const auto& [x, z, inside] : cases)
        {
            EXPECT_EQ(trapezoid->Intersect(Ground(x, z)), inside)
                << topWidth << " over " << bottomWidth << ": " << x << ", " << z;
        }
    }
}

TEST(HitShapes, TrapezoidTestsEveryPointAgainstItsLegs)
{
    // One cell: top 1, bottom 0.5, legs leaning in by 0.25 over a height of 1. Right below its top-right corner a point
    // is outside, and the next cell's centre far outside.
    const auto cell = New<Trapezoid>();
    // A leg that leans in by 0.25 over a height of 1 has this length. At z = 0.25 the half width
    // is 0.3125, so the cell ends at x = 0.8125 there and 1 is outside.
    const float leg = std::sqrt(1 + 0.25f * 0.25f);
    cell->Setup(Ground(0.5f, 0.5f), {}, 1, 0.5f, leg, leg, 0);
    EXPECT_TRUE(cell->Intersect(Ground(0.5f, 0.5f)));
    EXPECT_FALSE(cell->Intersect(Ground(1, 0.25f)));
    EXPECT_FALSE(cell->Intersect(Ground(1, -0.5f)));
    EXPECT_FALSE(cell->Intersect(Ground(1.5f, 0.5f)));

    // Top 4 from -2 to 2, bottom 3 from -2.5 to 0.5, 2 high: the left leg leans outward, the right one in.
    const auto leaning = New<Trapezoid>();
    // The legs are given left first: 0.5 across and 2 up, then 1.5 across and 2 up. At z = -0.8, a
    // tenth of the way up, the shape runs from -2.45 to 0.65. At 0.9 it runs from -2.025 to 1.925.
    leaning->Setup({}, {}, 4, 3, std::sqrt(4.25f), 2.5f, 0);
    const std::tuple<float, float, bool> cases[] = {
        {0, 0, true},         {-2.2f, -0.8f, true}, {-2.5f, -0.8f, false}, {0.6f, -0.8f, true},
        {0.7f, -0.8f, false}, {1.9f, 0.9f, true},   {2, 0.5f, false},      {-2.1f, 0.9f, false},
    };
    for (const auto& [x, z, inside] : cases)
    {
        EXPECT_EQ(leaning->Intersect(Ground(x, z)), inside) << x << ", " << z;
    }
}

TEST(HitShapes, RoundOutlinesHaveTheirArcsAndSpokes)
{
    const auto circle = New<Circle>();
    circle->Setup({}, 2);
    const auto ring = Drawing(*circle, {1, 0.25f, 1});
    ASSERT_EQ(ring.size(), 111u);
    // Two units from the centre towards negative z, at the height passed to Draw. The outline ends
    // in the centre itself.
    EXPECT_THAT(ring[45], IsNear(Vector3(1, 0.25f, -1)));
    EXPECT_EQ(ring.back(), Vector3(1, 0.25f, 1));

    const auto fan = New<Fan>();
    fan->Setup({}, Vector3::right, 2, 180);
    const auto slice = Drawing(*fan, {});
    // The arc takes positions 1 to 46, its ends lying 90 degrees to either side of the facing
    // direction, with one more position before it and one after it.
    ASSERT_EQ(slice.size(), 48u);
    EXPECT_THAT(slice[1], IsNear(Vector3(0, 0, 2)));
    EXPECT_THAT(slice[46], IsNear(Vector3(0, 0, -2)));
}

TEST(HitShapes, OutlinesLieOnTheGroundThatTheWorldReports)
{
    const auto box = New<Rectangle>();
    box->Setup({0, 7, 0}, {0, 3}, 2, 6, 90);
    // Without the slope, the height is the 7 from Setup plus the 1 from drawing. The far corner
    // lies 6 along x from 20 and half the width, 1, to the side.
    EXPECT_THAT(Drawing(*box, {20, 1, 0}).at(2), IsNear(Vector3(26, 8, -1)));

    EasyColliderLocator::SetService(New<Slope>());
    // At x = 20 the slope reports 20, which takes the place of the 7, and the 1 from drawing is
    // added.
    EXPECT_EQ(Drawing(*box, {20, 1, 0}).at(0).y, 21);
    const auto trapezoid = New<Trapezoid>();
    trapezoid->Setup({}, {}, 8, 2, 5, 5, 0);
    // This is a corner of the narrow edge, half of 2 to the right of x = 20 and half the height of
    // 4 towards negative z.
    EXPECT_THAT(Drawing(*trapezoid, {20, 1, 0}).at(5), IsNear(Vector3(21, 0.5f, -2)));
}
} // namespace Palomir::EasyCollider2D
