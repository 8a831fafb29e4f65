/*
 * Feeds fixed inputs to the maths types and compares the results with values that can be checked
 * by hand. Many inputs sit on an edge: zero vectors, opposite directions, poles, touching boxes,
 * empty ranges. Results that must come back exactly use plain equality, while those that pass
 * through roots or trigonometry mostly allow a small tolerance. The tests build their own values,
 * except that the random one drives the generator behind the static Random calls and therefore
 * seeds it first.
 */
#include "Base/Errors.h"
#include "Engine/Maths/AnimationCurve.h"
#include "Engine/Maths/Gradient.h"
#include "Engine/Maths/Matrix4x4.h"
#include "Engine/Maths/Plane.h"
#include "Engine/Maths/Random.h"
#include "Engine/Maths/Rect.h"
#include "TestSupport/MathsMatchers.h"

#include <set>

namespace Engine
{
TEST(Maths, AnglesWrapAndTiesRoundToEven)
{
    // Wrapping rounds the quotient down, so -1 becomes -1 + 4 = 3. PingPong runs up to 4 and back:
    // 5 is one past the turn, which gives 3.
    EXPECT_EQ(Maths::Repeat(-1, 4), 3);
    EXPECT_EQ(Maths::PingPong(5, 4), 3);
    EXPECT_EQ(Maths::DeltaAngle(350, 10), 20);
    // The raw difference of 340 exceeds 180, so the shorter way is 340 - 360 = -20.
    EXPECT_EQ(Maths::DeltaAngle(10, 350), -20);
    // The result is not wrapped: 350 plus half of the 20 degree difference stays 360 rather than
    // becoming 0.
    EXPECT_EQ(Maths::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_EQ(Maths::MoveTowardsAngle(10, 350, 5), 5);
    EXPECT_EQ(Maths::RoundToInt(2.5f), 2);
    EXPECT_EQ(Maths::RoundToInt(3.5f), 4);
    EXPECT_EQ(Maths::FloorToInt(-0.1f), -1);
    EXPECT_EQ(Maths::NextPowerOfTwo(33), 64);
    // The tolerance grows with the operands, so 0.0005 passes beside 1000, whereas near zero even
    // 1e-20 counts as a difference.
    EXPECT_TRUE(Maths::Approximately(1000.0f, 1000.0005f));
    EXPECT_FALSE(Maths::Approximately(0.0f, 1e-20f));
}

TEST(Maths, SmoothDampFollowsTheCriticallyDampedSpringAndItsSpeedLimit)
{
    // The velocities are in-out state that carries from step to step, so the two runs need one
    // each.
    float free = 0, freeVelocity = 0, limited = 0, limitedVelocity = 0;
    for (int step = 0; step < 100; ++step)
    {
        free = Maths::SmoothDamp(free, 10, freeVelocity, 1, Maths::Infinity, 0.01f);
        limited = Maths::SmoothDamp(limited, 10, limitedVelocity, 1, 1, 0.01f);
    }
    // One hundred steps of 0.01 make one second. With a smooth time of 1 the spring's rate is 2,
    // so the remaining distance is 10 * (1 + 2) * exp(-2), about 4.06. The limited run may cover
    // at most 1 unit in that second.
    EXPECT_NEAR(free, 10 - 30 * std::exp(-2.0f), 0.01f);
    EXPECT_THAT(limited, testing::AllOf(testing::Gt(0.3f), testing::Le(1.0f)));

    float rushing = 1000;
    // A speed of 1000 would carry the value far past 10 within 0.1 seconds. The step stops on the
    // target and clears the velocity, so the next step does not shoot away again.
    EXPECT_EQ(Maths::SmoothDamp(9, 10, rushing, 1, Maths::Infinity, 0.1f), 10);
    EXPECT_EQ(rushing, 0);
}

TEST(Vectors, DegenerateInputsGiveZeroRatherThanNaN)
{
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0);
    EXPECT_EQ(Vector3::Project(Vector3::one, Vector3::zero), Vector3::zero);
    // A negative step moves away from the target, but coinciding points offer no direction to move
    // in, so the point stays.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::one, Vector3::one, -1), Vector3::one);
    // 0.0f and -0.0f compare equal, so their hashes must agree or equal vectors would land under
    // different keys.
    EXPECT_EQ(std::hash<Vector2>()({0.0f, 1}), std::hash<Vector2>()({-0.0f, 1}));
    EXPECT_THROW(Vector3::one[3], RangeError);
}

TEST(Vectors, TurnsFollowTheSphere)
{
    // Length and direction blend separately: lengths 1 and 3 give 2, and halfway between the axes
    // is 45 degrees, so both components are 2 * 0.70711.
    EXPECT_THAT(Vector3::Slerp(Vector3::right, Vector3::up * 3, 0.5f), IsNear(Vector3(1.41421f, 1.41421f, 0)));
    // Opposite vectors have no single arc between them, so just the length of the result is
    // pinned, not its direction.
    EXPECT_NEAR(Vector3::Slerp(Vector3::up, Vector3::down, 0.5f).magnitude(), 1, 1e-5f);
    EXPECT_THAT(Vector3::RotateTowards(Vector3::right, Vector3::up, Maths::Pi / 6, 0),
                IsNear(Vector3(0.86603f, 0.5f, 0)));
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90);
}

TEST(Quaternions, EulerAnglesAreLeftHandedAndAppliedZThenXThenY)
{
    EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Vector3::forward, IsNear(Vector3::right));
    EXPECT_THAT(Quaternion::Euler(90, 0, 0) * Vector3::forward, IsNear(Vector3::down));
    // Traced by axis: Z takes (1, 2, 3) to (-2, 1, 3), X takes that to (-2, -3, 1), and Y ends at
    // (1, -3, 2). Another order would end elsewhere.
    EXPECT_THAT(Quaternion::Euler(90, 90, 90) * Vector3(1, 2, 3), IsNear(Vector3(1, -3, 2)));
}

TEST(Quaternions, EulerAnglesReadBackPositiveAndSurviveThePoles)
{
    // At a pitch of 90 or -90 the Y and Z turns share an axis, so the reading puts the whole turn
    // into Y: 50 - 20 = 30 at one pole and 50 + 20 = 70 at the other. A pitch of 120 reads as 60
    // with the other two axes turned by 180.
    const std::pair<Vector3, Vector3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}}, {{0, 360, 0}, {0, 0, 0}},
        {{90, 50, 20}, {90, 30, 0}},  {{-90, 50, 20}, {270, 70, 0}},      {{120, 0, 0}, {60, 180, 180}},
    };
    for (const auto& [given, read] : cases)
    {
        EXPECT_THAT(Quaternion::Euler(given).eulerAngles(), IsNear(read, 1e-3f));
    }
}

TEST(Quaternions, LookAndFromToReachEveryDirection)
{
    // Up and down run parallel to the default up vector of LookRotation, and down is opposite to
    // the start of FromToRotation. Both leave the turning axis undetermined, yet the result must
    // still reach the target.
    for (const Vector3 to : {Vector3(1, 2, 3), Vector3::back, Vector3::up, Vector3::down, Vector3::forward})
    {
        EXPECT_THAT(Quaternion::LookRotation(to) * Vector3::forward, IsNear(to.normalized()));
        EXPECT_THAT(Quaternion::FromToRotation(Vector3::up, to) * Vector3::up, IsNear(to.normalized()));
    }
    EXPECT_THAT(Quaternion::LookRotation({1, -1, 0}), IsNear(Quaternion::Euler(45, 90, 0)));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
}

TEST(Quaternions, InterpolationGoesTheShortWay)
{
    // From 10 to 330 the short way is -40 degrees: a quarter of it ends at 0 and half at -10,
    // which is 350. A limit of 41 exceeds the distance, so the target itself comes back.
    const Quaternion from = Quaternion::Euler(0, 10, 0);
    const Quaternion to = Quaternion::Euler(0, 330, 0);
    EXPECT_THAT(Quaternion::Slerp(from, to, 0.25f), IsNear(Quaternion::identity));
    EXPECT_THAT(Quaternion::Lerp(from, to, 0.5f), IsNear(Quaternion::Euler(0, 350, 0)));
    EXPECT_THAT(Quaternion::RotateTowards(from, to, 10), IsNear(Quaternion::identity));
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 41), to);
}

TEST(Matrices, TrsComposesInvertsAndComesApart)
{
    const Matrix4x4 matrix = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {-2, 3, 4});
    // Scaling (1, 1, 1) gives (-2, 3, 4), the quarter turn makes it (4, 3, 2), and the translation
    // adds (1, 2, 3).
    EXPECT_THAT(matrix.MultiplyPoint3x4(Vector3::one), IsNear(Vector3(5, 5, 5)));
    EXPECT_THAT(matrix.inverse().MultiplyPoint({5, 5, 5}), IsNear(Vector3::one));
    EXPECT_THAT((Matrix4x4::Scale({2, 2, 2}) * matrix).position(), IsNear(Vector3(2, 4, 6)));
    EXPECT_THAT(matrix.rotation(), IsNear(Quaternion::Euler(0, 90, 0)));
    // The mirrored axis must come back as a negative X scale, or the rotation read above would not
    // fit it.
    EXPECT_THAT(matrix.lossyScale(), IsNear(Vector3(-2, 3, 4)));
    EXPECT_EQ(matrix(1, 3), 2);
    // A matrix that flattens Y has no inverse, and the zero matrix reports that.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero);
}

TEST(Geometry, FrustumKeepsWhatTouchesTheView)
{
    // The view looks down -Z and is twice as wide as it is high. A unit box centred at x = 21
    // starts at 20.5, inside the half width of 21 at its far face z = -10.5. Centred at 22 it
    // starts at 21.5 and is out.
    const FrustumPlanes planes = CalculateFrustumPlanes(Matrix4x4::Perspective(90, 2, 1, 100));
    const std::pair<Vector3, bool> cases[] = {
        {{0, 0, -10}, true},    {{21, 0, -10}, true}, {{22, 0, -10}, false},
        {{0, -12, -10}, false}, {{0, 0, 0}, false},   {{0, 0, -101}, false},
    };
    for (const auto& [center, visible] : cases)
    {
        EXPECT_EQ(TestPlanesAABB(planes, {center, Vector3::one}), visible) << center;
    }
}

TEST(Geometry, RaysMeetBoxesAndPlanes)
{
    const Bounds box({0, 0, 5}, {2, 2, 2});
    float distance = 0;
    // The ray runs along the face x = 1, which still counts as a hit. It enters at z = 4.
    EXPECT_TRUE(box.IntersectRay({{1, 0, 0}, Vector3::forward}, distance));
    EXPECT_EQ(distance, 4);
    EXPECT_FALSE(box.IntersectRay({{1.1f, 0, 0}, Vector3::forward}));
    EXPECT_FALSE(box.IntersectRay({Vector3::zero, Vector3::back}));
    EXPECT_FALSE(box.IntersectRay({Vector3::zero, {1, 0, 1}}));

    const Plane ground(Vector3::up, Vector3(0, 1, 0));
    // The direction has length 5 and is normalised, so the ray sinks 0.6 per unit and needs 5
    // units to fall from 4 to 1.
    EXPECT_TRUE(ground.Raycast({{0, 4, 0}, {4, -3, 0}}, distance));
    EXPECT_FLOAT_EQ(distance, 5);
    EXPECT_FALSE(ground.Raycast({{0, 4, 0}, Vector3::right}, distance));
}

TEST(Geometry, BoxesGrowAndRectanglesExcludeTheirUpperEdges)
{
    // A default box is the single point at the origin, so growing it to (2, -4, 6) keeps the
    // origin as a corner.
    Bounds box;
    box.Encapsulate(Vector3(2, -4, 6));
    EXPECT_EQ(box, Bounds({1, -2, 3}, {2, 4, 6}));
    EXPECT_THAT(box.Transformed(Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0))).min(), IsNear(Vector3(0, -4, -2)));

    Rect rect(0, 0, 2, 2);
    // Moving the left edge keeps the right edge at 2, so the width shrinks to 1.
    rect.setXMin(1);
    EXPECT_TRUE(rect.Contains({1, 0}));
    EXPECT_FALSE(rect.Contains({2, 0}));
    EXPECT_FALSE(rect.Overlaps({2, 0, 1, 1}));
}

TEST(Colors, HtmlTextsAreReadStrictly)
{
    EXPECT_EQ(Color::TryParseHtml("#f80")->ToHtmlStringRGBA(), "FF8800FF");
    EXPECT_EQ(Color32(*Color::TryParseHtml("#01020380")), Color32(1, 2, 3, 128));
    EXPECT_EQ(Color::TryParseHtml("Red"), Color::red);
    // These fail on a missing hash, a wrong digit count or a character that is not a hex digit.
    // "#-12" has an accepted length, so its sign must be refused explicitly.
    for (const char* text : {"", "#", "#12345", "#12345g", "#-12", "123456"})
    {
        EXPECT_FALSE(Color::TryParseHtml(text)) << text;
    }
}

TEST(Colors, GradientBlendsColourAndAlphaSeparately)
{
    Gradient gradient{{{Color::red, 0.5f}, {Color::blue, 1}}, {{0, 0}, {1, 1}}};
    // Before the first colour key the colour holds at red, while alpha, with its own keys, is
    // already a quarter of the way.
    EXPECT_EQ(gradient.Evaluate(0.25f), Color(1, 0, 0, 0.25f));
    EXPECT_EQ(gradient.Evaluate(0.75f), Color(0.5f, 0, 0.5f, 0.75f));
    gradient.mode = GradientMode::Fixed;
    // Fixed mode takes the next key instead of blending: at 0.75 that is the one at 1 for both
    // colour and alpha.
    EXPECT_EQ(gradient.Evaluate(0.75f), Color::blue);
}

TEST(AnimationCurves, TangentsWeightsAndStepsShapeASegment)
{
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 2, 1).Evaluate(0.5f), 0.15625f);
    EXPECT_FLOAT_EQ((AnimationCurve{{2, 4, 4, 4}, {0, 0, 0, 0}}).Evaluate(1.5f), 2.25f); // The parabola t * t.
    // An infinite tangent turns the segment into a step that holds 1 until the next key is
    // reached.
    EXPECT_EQ((AnimationCurve{{0, 1, 0, Maths::Infinity}, {1, 5}}).Evaluate(0.99f), 1);

    // With weights 1 and 1/3, the middle of the Bezier segment lies at time 0.75.
    const AnimationCurve weighted{{0, 0, 0, 0, 0, 1, WeightedMode::Out}, {1, 1}};
    // The control times 0, 1, 2/3 and 1 combine to (0 + 3 + 2 + 1) / 8 = 0.75, and the values 0,
    // 0, 1 and 1 to 4 / 8 = 0.5.
    EXPECT_NEAR(weighted.Evaluate(0.75f), 0.5f, 1e-5f);
}

TEST(AnimationCurves, WrapModesApplyOnEachSide)
{
    AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 2);
    EXPECT_EQ(curve.Evaluate(0), 0);
    EXPECT_EQ(curve.Evaluate(9), 2);
    curve.preWrapMode = WrapMode::PingPong;
    curve.postWrapMode = WrapMode::Loop;
    // The curve spans times 1 to 3. Time 0.5 reflects at the start to 1.5, and 3.5 loops round to
    // 1.5 as well, so both read 0.5.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 0.5f);
    // A time that already has a key is refused with -1. Otherwise the new key's index comes back.
    EXPECT_EQ(curve.AddKey(3, 7), -1);
    EXPECT_EQ(curve.AddKey(2, 7), 1);
}

TEST(Random, SeedRepeatsTheSequenceAndRangesKeepTheirEnds)
{
    Random::InitState(7);
    const Vector3 first = Random::insideUnitSphere();
    Random::InitState(7);
    EXPECT_EQ(Random::insideUnitSphere(), first);

    std::set<int> rising, falling;
    for (int i = 0; i < 200; ++i)
    {
        // The first integer bound is included and the second is not, even when they are swapped:
        // (2, -1) yields 2, 1 and 0.
        rising.insert(Random::Range(-1, 2));
        falling.insert(Random::Range(2, -1));
        EXPECT_NEAR(Random::Range(3.0f, 5.0f), 4, 1);
    }
    EXPECT_THAT(rising, testing::ElementsAre(-1, 0, 1));
    EXPECT_THAT(falling, testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(Random::Range(4, 4), 4);
}
} // namespace Engine
