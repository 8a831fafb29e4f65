/*
 * Drives jump tweens over a bare height and over a body, and checks where each jump ends, how
 * easing shapes the way there, and what becomes of a tween whose target goes away.
 */
#include "Core/Runtime/Tweening/TinyTweenTargetUtils.h"
#include "TestSupport/Frames.h"
#include "TestSupport/MathsMatchers.h"

namespace Palomir
{
TEST(Jumps, OneJumpRisesAndStaysUp)
{
    const auto height = New<TinyTweenJump>();
    // A count of 0 jumps is treated as one. Easing takes 0.5 to 0.75 and then to 0.9375.
    const Tween jump = TinyTweenTargetUtils::DOJump(height, 0, 2, 0, 1).SetUpdate(UpdateType::Manual);
    jump.ManualUpdate(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(height->position, 2 * 0.9375f); // Eased twice: by the sequence and by the rise.
    EXPECT_FALSE(jump.IsComplete());
    jump.ManualUpdate(0.5f, 0.5f);
    EXPECT_EQ(height->position, 2);
    EXPECT_TRUE(jump.IsComplete());
}

TEST(Jumps, EachJumpEndsAtTheEndValuePlusItsPower)
{
    const auto body = New<TinyTweenTarget>();
    body->position = {0, 5, 0};
    // Each jump lasts 1 second, while x and z arrive within the first. The power halves from jump
    // to jump, so the heights reached are 1 + 2 = 3 and then 1 + 1 = 2.
    const Sequence jumps = TinyTweenTargetUtils::DOJump(body, {4, 1, 8}, 2, 2, 1, false, 0.5f);
    jumps.SetEase(Ease::Linear);
    for (const Vector3 expected : {Vector3(2, 3.5f, 4), Vector3(4, 3, 8), Vector3(4, 2.25f, 8), Vector3(4, 2, 8)})
    {
        TestSupport::StepFrame(0.5f);
        EXPECT_THAT(body->position, IsNear(expected));
    }
    EXPECT_FALSE(jumps.IsActive());
}

TEST(Jumps, RelativeJumpAddsTheEndHeightAndAJumpEndsWithItsTarget)
{
    auto height = New<TinyTweenJump>();
    height->position = 5;
    // 5 + 1 + 2: the starting height, the relative end and the power.
    TinyTweenTargetUtils::DOJump(height, 1, 2, 1, 1).SetRelative().Complete();
    EXPECT_EQ(height->position, 8);

    const Sequence abandoned = TinyTweenTargetUtils::DOJump(height, 0, 2, 1, 1);
    // Drops the last reference; the tween does not keep its target alive.
    height = nullptr;
    EXPECT_FALSE(abandoned.IsActive());
}
} // namespace Palomir
