/*
 * Runs the shortcuts that build tweens for transforms, rects, graphics and text, and checks what
 * they write after a few simulated frames. A test makes a fresh object, starts one or more
 * shortcuts, moves the clock on with StepFrame and reads the object back. Linear easing is set
 * where a value in mid-flight is compared, so that it can be worked out by hand; elsewhere the
 * clock is run past the end. The text tests write to local strings captured by reference, which
 * must outlive their tweens.
 */
#include "Engine/Maths/Random.h"
#include "Engine/Scenes/SceneObject.h"
#include "TestSupport/Frames.h"
#include "TestSupport/MathsMatchers.h"
#include "Tween/Shortcuts.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{
using namespace TestSupport;

Ref<Transform> NewTransform()
{
    return SceneObject::Create()->transform();
}

Ref<RectTransform> NewRect()
{
    return RectTransform::Of(*SceneObject::Create()->transform());
}

/// Steps a tween in even frames and records what the getter shows after each.
template <class T>
std::vector<T> Record(auto read, int frames, float step)
{
    std::vector<T> values;
    for (int i = 0; i < frames; ++i)
    {
        // The step comes before the reading, so entry i holds the value at (i + 1) * step and the
        // start is not recorded. With steps of 0.1, entry 3 is the value at 0.4.
        StepFrame(step);
        values.push_back(read());
    }
    return values;
}
} // namespace

TEST(Shortcuts, OneAxisMovesLeaveTheOtherAxesToOthers)
{
    const auto transform = NewTransform();
    transform->setLocalPosition({1, 2, 3});
    DOLocalMoveX(transform, 11, 1).SetEase(Ease::Linear);
    StepFrame(0.5f);
    // Another writer changes y while the tween is halfway. The tween must read the current
    // position and replace x alone; writing back a whole vector kept from its start would return y
    // to 2.
    transform->setLocalPosition({transform->localPosition().x, 20, 3});
    StepFrame(0.6f);
    EXPECT_THAT(transform->localPosition(), IsNear(Vector3(11, 20, 3)));

    const auto rect = NewRect();
    // The last argument turns on snapping, so 7.6 ends as 8.
    DOAnchorPosY(rect, 7.6f, 1, true);
    StepFrame(2);
    EXPECT_EQ(rect->anchoredPosition, Vector2(0, 8));
}

TEST(Shortcuts, PunchesAndShakesComeBackToTheirStart)
{
    const auto transform = NewTransform();
    transform->setLocalPosition({1, 1, 1});
    DOPunchPosition(transform, {0, 2, 0}, 1, 4, 0.5f).SetEase(Ease::Linear);
    const auto ys = Record<float>([&] { return transform->localPosition().y; }, 10, 0.1f);
    // The punch must swing to both sides of its start at 1: above 1.5 on the way out and below 1
    // on the way back.
    EXPECT_GT(*std::ranges::max_element(ys), 1.5f);
    EXPECT_LT(*std::ranges::min_element(ys), 1.0f);
    EXPECT_THAT(transform->localPosition(), IsNear(Vector3(1, 1, 1)));

    // The same seed makes the same shake.
    std::vector<Vector3> runs[2];
    for (auto& run : runs)
    {
        // Seeding inside the loop puts both runs at the same point of the random sequence. Seeded
        // once before it, the second shake would draw other numbers.
        Random::InitState(42);
        const auto shaken = NewTransform();
        DOShakePosition(shaken, 1, {.strength = {1, 1, 0}, .vibrato = 10});
        run = Record<Vector3>([&] { return shaken->localPosition(); }, 12, 0.1f);
        EXPECT_THAT(run.back(), IsNear(Vector3::zero));
        EXPECT_EQ(run[3].z, 0.0f);
    }
    EXPECT_EQ(runs[0], runs[1]);
    // Two shakes that never moved would be equal too, so this makes sure that there was some
    // movement to compare.
    EXPECT_NE(runs[0][2], Vector3::zero);
}

TEST(Shortcuts, AJumpIsASequenceThatHopsToItsEnd)
{
    const auto transform = NewTransform();
    // Two hops of height 2 share one second and four units of x. Each hop lasts 0.5 and covers 2,
    // so at 0.25 the first is at its top at (1, 2, 0), and at 0.5 it has landed at (2, 0, 0).
    const Sequence jump = DOJump(transform, {4, 0, 0}, 2, 2, 1);
    EXPECT_TRUE(Sequence(jump).IsActive());
    StepFrame(0.25f);
    EXPECT_THAT(transform->position(), IsNear(Vector3(1, 2, 0)));
    StepFrame(0.25f);
    EXPECT_THAT(transform->position(), IsNear(Vector3(2, 0, 0)));
    StepFrame(1);
    EXPECT_THAT(transform->position(), IsNear(Vector3(4, 0, 0)));
}

TEST(Shortcuts, CirclesTurnAboutTheirCentre)
{
    const auto rect = NewRect();
    rect->anchoredPosition = {10, 0};
    // The centre is relative to the start: (10, 0) plus (-10, 0) is the origin, with a radius of
    // 10. A positive quarter turn leads to (0, 10), so the motion is anticlockwise.
    DOShapeCircle(rect, {-10, 0}, 90, 1, true).SetEase(Ease::Linear);
    StepFrame(1.5f);
    EXPECT_THAT(Vector3(rect->anchoredPosition), IsNear(Vector3(0, 10, 0), 1e-4f));
}

TEST(Shortcuts, BlendableMovesAddUp)
{
    const auto transform = NewTransform();
    // Both tweens write the same position at once. Each adds only its own change since its last
    // frame, so the result is the sum (2, 3, 0) although they end at different times.
    DOBlendableMoveBy(transform, {2, 0, 0}, 1);
    DOBlendableMoveBy(transform, {0, 3, 0}, 0.5f);
    StepFrame(0.3f);
    StepFrame(1);
    EXPECT_THAT(transform->position(), IsNear(Vector3(2, 3, 0)));
}

TEST(Shortcuts, LookAtTurnsOnlyTheConstrainedAxis)
{
    const auto transform = NewTransform();
    // The point lies up as well as to the side, so an unconstrained turn would also tilt the
    // object by 45 degrees about x.
    DOLookAt(transform, {10, 10, 0}, 1, AxisConstraint::Y);
    StepFrame(2);
    EXPECT_NEAR(transform->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(transform->eulerAngles().x, 0.0f, 1e-3f);
}

TEST(Shortcuts, CountersAndTextRevealsWriteText)
{
    EXPECT_EQ(ShapedTweens::CounterText(1234567, true), "1,234,567");
    // The sign is not counted when digits are grouped, so four digits give one comma and no comma
    // follows the minus.
    EXPECT_EQ(ShapedTweens::CounterText(-1000, true), "-1,000");
    EXPECT_EQ(ShapedTweens::CounterText(999, true), "999");
    EXPECT_EQ(ShapedTweens::CounterText(1234, false), "1234");

    std::string count;
    ShapedTweens::Counter([&](std::string value) { count = std::move(value); }, 0, 2000, true, 1).SetEase(Ease::Linear);
    StepFrame(0.5f);
    EXPECT_EQ(count, "1,000");

    std::string text;
    const Action<std::string> write = [&](std::string value) { text = std::move(value); };

    text = "abcdef";
    const Func<std::string()> read = [&] { return text; };
    // Rich text counts visible characters only, and the new text has three. At 0.34 one is shown
    // (0.34 * 3 = 1.02), with the opening tag before it and the old text from its second character
    // after it. At 0.67 two are shown and the closing tag comes along. What is left of the old
    // text goes at the end.
    ShapedTweens::Text(read, write, "<b>XY</b>Z", true, ScrambleMode::None, {}, 1).SetEase(Ease::Linear);
    StepFrame(0.34f);
    EXPECT_EQ(text, "<b>Xbcdef");
    StepFrame(0.33f);
    EXPECT_EQ(text, "<b>XY</b>cdef");
    StepFrame(1);
    EXPECT_EQ(text, "<b>XY</b>Z");

    text = "";
    ShapedTweens::Text(read, write, "abcd", false, ScrambleMode::Numerals, {}, 1).SetEase(Ease::Linear);
    StepFrame(0.5f);
    // This must stop the test on failure, because the lines after it index characters 2 and 3.
    // Half of the four characters are revealed and the rest are filled with random digits, so the
    // length is full from the start.
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text.substr(0, 2), "ab");
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(text[2])) && std::isdigit(static_cast<unsigned char>(text[3])));
}

TEST(Shortcuts, GradientsAndFadesColourGraphics)
{
    const auto image = SceneObject::Create()->AddComponent<Image>();
    Gradient gradient;
    gradient.colorKeys = {{Color::red, 0}, {Color::blue, 1}};
    DOGradientColor(image, gradient, 1).SetEase(Ease::Linear);
    StepFrame(2);
    EXPECT_EQ(image->color, Color::blue);
    // A duration of 0 still needs a frame: the fades are read after the next step.
    DOFade(image, 0.25f, 0);
    const auto group = image->sceneObject()->AddComponent<CanvasGroup>();
    DOFade(group, 0.5f, 0);
    StepFrame(0.1f);
    EXPECT_EQ(image->color.a, 0.25f);
    EXPECT_EQ(group->alpha, 0.5f);
}

TEST(Shortcuts, StateKeptForToolsAndTweensOnNothing)
{
    const auto transform = NewTransform();
    const Vector3 points[] = {{1, 0, 0}, {2, 0, 0}};
    const Tween path = DOPath(transform, points, 1, PathType::Linear, PathMode::TopDown2D, 10, Color::red);
    EXPECT_EQ(path.pathMode(), PathMode::TopDown2D);
    EXPECT_EQ(path.pathColor(), Color::red);
    EXPECT_FALSE(path.IsRecyclable());
    EXPECT_TRUE(path.SetRecyclable(true).IsRecyclable());

    // A null target gives an inactive tween and no error, so callers need no check of their own
    // before a shortcut.
    const Tween onNothing = DOMove(nullptr, Vector3::one, 1);
    EXPECT_FALSE(onNothing.IsActive());

    // A tween whose target goes does nothing more.
    const auto rect = NewRect();
    const Tween tween = DOAnchorPos(rect, {10, 10}, 1);
    // The tween is not killed by hand. It must notice during the frame that its target has gone
    // and end itself before its duration is over.
    Destroy(rect->sceneObject());
    StepFrame(0.5f);
    EXPECT_FALSE(tween.IsActive());
}

TEST(Shortcuts, AnEmptySequenceCompletesAtItsFirstUpdate)
{
    std::string trace;
    const Sequence sequence = Tweens::NewSequence();
    sequence.OnStart([&] { trace += 's'; }).OnComplete([&] { trace += 'c'; }).OnKill([&] { trace += 'k'; });
    // With nothing to play, start, completion and kill all run in this one step and in that order.
    // The handle still reports completion after the kill.
    StepFrame(0.01f);
    EXPECT_EQ(trace, "sck");
    EXPECT_TRUE(sequence.IsComplete());
}
} // namespace Engine

namespace Engine
{

TEST(Shortcuts, DurationsOfNoTimeOrNoNumberEndAtOnceAtTheirEndValue)
{
    // NaN is in the list because each comparison with it is false, so a test such as duration <= 0
    // would let it through to the division by the duration. The finite checks below would then
    // catch a NaN in the position.
    for (const float duration :
         {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()})
    {
        SCOPED_TRACE(duration);
        const auto transform = SceneObject::Create()->transform();
        const Tween move = DOLocalMoveX(transform, 5, duration);
        const Sequence jump = DOJump(transform, {0, 0, 3}, 2, 3, duration);
        const Tween shake = DOShakePosition(transform, duration, ShakeSettings{});
        TestSupport::StepFrames(2);
        EXPECT_FALSE(move.IsActive());
        EXPECT_FALSE(jump.IsActive());
        EXPECT_FALSE(shake.IsActive());
        EXPECT_TRUE(std::isfinite(transform->localPosition().x));
        EXPECT_TRUE(std::isfinite(transform->localPosition().y));
    }
}

} // namespace Engine
