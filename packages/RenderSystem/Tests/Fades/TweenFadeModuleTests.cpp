/*
 * Drives a fade module one frame at a time and checks the alpha values it writes, the state it
 * reports and how often its end callback runs. The fixture's action stores a written alpha in the
 * target and also appends it to a list, so the module reads back its own output while the tests
 * see the whole sequence. A fade call sets the course, or ends at once when alpha is already
 * there. OnUpdate then moves the fade on by the length of the frame stepped just before it.
 */
#include "RenderSystem/Runtime/Fades/TweenFadeModule.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using State = TweenFadeModule::State;
using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

struct AlphaTarget : ITweenFadeModuleTarget
{
    float GetAlpha() override { return alpha; }

    float alpha = 0.0f;
};

/// Shows what the module writes, and calls it once per frame of an eighth of a second.
class TweenFades : public testing::Test
{
protected:
    TweenFades()
    {
        module->target = shown;
        module->setAlphaAction = [this](float value) {
            alpha = value;
            written.push_back(value);
        };
        module->fadeOutCallback = [this] { ++callbacks; };
    }

    void Tick(int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame)
        {
            // An eighth is exact in binary, so four frames make exactly 0.5 and checks at the edge
            // of a duration do not hang on rounding.
            TestSupport::StepFrame(0.125f);
            module->OnUpdate();
        }
    }

    const Ref<TweenFadeModule> module = New<TweenFadeModule>();
    const Ref<AlphaTarget> shown = New<AlphaTarget>();
    // Refers to a field of shown, so shown must stay declared above it: members are initialised in
    // declaration order.
    float& alpha = shown->alpha;
    std::vector<float> written;
    int callbacks = 0;
};

TEST_F(TweenFades, AFadeWithoutLengthEndsAtItsEndValueOnItsFirstFrameEvenAPausedOne)
{
    for (const float duration : {0.0f, -1.0f})
    {
        for (const float delta : {0.125f, 0.0f})
        {
            // Starts half way, so the fade-in has something to write; at 1 it would end without a
            // write.
            alpha = 0.5f;
            written.clear();
            callbacks = 0;
            module->FadeIn(duration);
            TestSupport::StepFrame(delta);
            module->OnUpdate();
            EXPECT_THAT(written, ElementsAre(1.0f)) << duration << " " << delta;
            EXPECT_EQ(module->state(), State::FadeInEnd);

            written.clear();
            module->FadeOut(0, duration);
            // This frame uses up the delay of 0 and writes nothing. The single value comes from
            // the next frame, whose length may be zero.
            TestSupport::StepFrame(0.125f);
            module->OnUpdate();
            TestSupport::StepFrame(delta);
            module->OnUpdate();
            EXPECT_THAT(written, ElementsAre(0.0f)) << duration << " " << delta;
            EXPECT_EQ(module->state(), State::FadeOutEnd);
            EXPECT_EQ(callbacks, 1);
        }
    }
}

TEST_F(TweenFades, FadeInEasesOutToExactlyOneOnTheFrameThatPassesTheDuration)
{
    module->FadeIn(0.5f);
    Tick(4);
    // The values follow 1 - (1 - t)^2: the first frame has t = 0.125 / 0.5 = 0.25, which gives 1 -
    // 0.5625 = 0.4375.
    EXPECT_THAT(written, ElementsAre(FloatEq(0.4375f), FloatEq(0.75f), FloatEq(0.9375f), FloatEq(1)));
    EXPECT_EQ(module->state(), State::FadeIn) << "4 / 4 is not beyond the duration";
    Tick();
    EXPECT_EQ(written.back(), 1.0f);
    EXPECT_EQ(module->state(), State::FadeInEnd);

    written.clear();
    module->FadeIn(1);
    EXPECT_EQ(module->state(), State::FadeInEnd);
    Tick();
    EXPECT_THAT(written, IsEmpty());
}

TEST_F(TweenFades, FadeOutWaitsForItsDelayThenEasesDownAndCallsBackOnce)
{
    alpha = 1;
    module->FadeOut(0, 1);
    Tick();
    EXPECT_EQ(module->state(), State::FadeOut);
    EXPECT_THAT(written, IsEmpty()) << "the first value comes a frame later";
    Tick(4);
    EXPECT_THAT(written.back(), FloatEq(0.25f)) << "half the time, three quarters of the way";
    // Nine frames after the delay make 1.125 s, the first multiple of an eighth beyond the
    // duration of 1.
    Tick(5);
    EXPECT_EQ(module->state(), State::FadeOutEnd);
    EXPECT_EQ(written.back(), 0.0f);
    EXPECT_EQ(callbacks, 1);

    // The callback runs inside this call, before any frame, so a caller must be ready for it
    // before FadeOut returns.
    module->FadeOut(1, 1);
    EXPECT_EQ(callbacks, 2) << "already at 0";
    EXPECT_EQ(module->state(), State::FadeOutEnd);
}

TEST_F(TweenFades, FadeInOutFromFullAlphaStillFadesOutAfterItsDelay)
{
    alpha = 1;
    module->FadeInOut(1, 0.25f, 0.25f);
    EXPECT_EQ(module->state(), State::FadeOutDelay);
    // Three frames make 0.375 s; two would only equal the delay of 0.25, and a phase ends when its
    // time is exceeded.
    Tick(3);
    EXPECT_EQ(module->state(), State::FadeOut);
    Tick(3);
    EXPECT_EQ(module->state(), State::FadeOutEnd);
    EXPECT_THAT(written, ElementsAre(FloatEq(0.25f), FloatEq(0), FloatEq(0)));
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TweenFades, FadeInOutAgainDuringTheFadeInTakesTheNewDelayAndDuration)
{
    module->FadeInOut(0.25f, 5, 5);
    Tick();
    module->FadeInOut(0.25f, 0.125f, 0.125f);
    EXPECT_EQ(module->state(), State::FadeIn);
    // With the frame before, the fade-in has run 0.375 s and is past 0.25. Had the second call
    // restarted it, it would stand at exactly 0.25 and still be in FadeIn.
    Tick(2);
    EXPECT_EQ(module->state(), State::FadeOutDelay) << "the fade-in went on";
    Tick(2);
    EXPECT_EQ(module->state(), State::FadeOut);
    Tick(2);
    EXPECT_EQ(module->state(), State::FadeOutEnd);
    EXPECT_EQ(callbacks, 1);

    module->StopFade();
    EXPECT_EQ(module->state(), State::None);
}

} // namespace

} // namespace Palomir
