/*
 * Checks progress bars: plain, multi-layer, sliced, transition and sprite-mask ones. BarStage
 * builds a bar with image, label and an end counter, and steps one frame so that the bar has
 * started. Value animations advance only when Run calls OnUpdate after each frame, while fades and
 * transitions need nothing but frames. A bar treats its very first Animate as a jump, so tests
 * that want motion set a value first. Expected fills are the value divided by a maximum of 100.
 */
#include "Engine/Canvas/CanvasGroup.h"
#include "GUI/Runtime/Controls/PmrProgressbar.h"
#include "TestSupport/Frames.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace Palomir
{
namespace
{

using namespace TestSupport;

/// A bar with a filled image and a label, awake and started.
template <class Bar = PmrProgressbar>
struct BarStage
{
    // The image and label are assigned before the frame is stepped, so they are in place when the
    // bar starts.
    BarStage()
    {
        const Ref<SceneObject> fill = SceneObject::Create("Fill");
        fill->transform()->SetParent(object->transform(), false);
        image = fill->AddComponent<Image>();
        image->type = Engine::ImageType::Filled;
        bar = object->AddComponent<Bar>();
        bar->progressImage = image;
        bar->m_ProgressText = SceneObject::Create("Label")->AddComponent<MeshText>();
        bar->OnAnimateEnd = [this] { ++ends; };
        StepFrame();
    }

    /// Ticks the bar as the game does, a frame at a time.
    void Run(int frames, float seconds = 0.02f)
    {
        for (int i = 0; i < frames; ++i)
        {
            StepFrame(seconds);
            bar->OnUpdate();
        }
    }

    Ref<SceneObject> object = SceneObject::Create("Bar");
    Ref<Image> image;
    Ref<Bar> bar;
    int ends = 0;
};

TEST(PmrProgressbar, ANewBarShowsItsFirstTargetAtOnce)
{
    BarStage stage;
    // No value has been shown yet, so there is nothing to move from: the bar takes 40 directly,
    // and 40 / 100 fills 0.4.
    stage.bar->Animate(40, 0, 0);
    EXPECT_FLOAT_EQ(stage.bar->value(), 40);
    EXPECT_FALSE(stage.bar->IsUpdating());
    EXPECT_FLOAT_EQ(stage.image->fillAmount(), 0.4f);
}

TEST(PmrProgressbar, AnAnimationMovesInWholeUnitsAndEndsOnceAtTheClampedEnd)
{
    BarStage stage;
    stage.bar->m_Exceed = true;
    // Uses up the first display, so that the next Animate really moves.
    stage.bar->SetValue(0, true, 0);
    std::vector<float> shown;
    stage.bar->OnValueChanged = [&](PmrProgressbarBase*, float t) { shown.push_back(t); };
    stage.bar->Animate(150, 0, 0);
    stage.Run(25);
    EXPECT_TRUE(stage.bar->IsUpdating()) << "half way after half a second";
    // The bar covers 100 units a second here, so 25 frames of 0.02 s reach 50. The 30 further
    // frames run past the end and show that the end is reported only once.
    EXPECT_FLOAT_EQ(stage.bar->m_Value, 50);
    stage.Run(30);
    EXPECT_FALSE(stage.bar->IsUpdating());
    EXPECT_EQ(stage.ends, 1);
    EXPECT_FLOAT_EQ(stage.bar->m_Value, 100);
    // Two values are kept apart: m_Value stops at the maximum of 100, while value() keeps the 150
    // that was asked for.
    EXPECT_FLOAT_EQ(stage.bar->value(), 150) << "with m_Exceed the value asked for";
    for (const float t : shown)
    {
        // The callback gets a fraction of the maximum. Times 100 it must be a whole number, even
        // in frames where the exact position lies between two units.
        EXPECT_FLOAT_EQ(t * 100, std::floor(t * 100 + 0.5f)) << "whole units only";
    }
    EXPECT_FLOAT_EQ(shown.back(), 1);
}

TEST(PmrProgressbar, AnAnimationWithNoRateEndsAtOnce)
{
    struct Case
    {
        const char* name;
        float max;
        float speed;
        float end;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"a maximum lowered to 0", 0, 1, 0},
        {"a speed of 0", 100, 0, 30},
        {"a NaN speed", 100, nan, 30},
        {"a NaN maximum", nan, 1, 0},
    };
    for (const Case& test : cases)
    {
        BarStage stage;
        // A value shown beforehand rules out the first-display jump, so ending at once can only
        // come from the missing rate.
        stage.bar->SetValue(50, true, 0);
        stage.bar->m_Max = test.max;
        stage.bar->m_Speed = test.speed;
        stage.bar->Animate(30, 0, 0);
        EXPECT_FALSE(stage.bar->IsUpdating()) << test.name;
        // With a maximum of 0 or NaN the target of 30 comes down to 0. With a bad speed the target
        // stands, and only the movement is skipped.
        EXPECT_FLOAT_EQ(stage.bar->m_Value, test.end) << test.name;
        EXPECT_EQ(stage.ends, 1) << test.name;
        // Without a usable maximum the fill must be 0 and not the NaN that a division would give.
        EXPECT_FLOAT_EQ(stage.image->fillAmount(), test.max == 100 ? test.end / 100 : 0) << test.name;
    }
}

TEST(PmrProgressbar, ANaNValueOrTargetCountsAsZero)
{
    BarStage stage;
    stage.bar->SetValue(std::numeric_limits<float>::quiet_NaN(), true, 0);
    EXPECT_FLOAT_EQ(stage.bar->m_Value, 0);
    EXPECT_FLOAT_EQ(stage.image->fillAmount(), 0);
    stage.bar->Animate(10, 0, 0);
    // Ten units take about five frames at the usual rate, so ten frames leave some to spare.
    stage.Run(10);
    EXPECT_FLOAT_EQ(stage.bar->m_Value, 10);
    EXPECT_EQ(stage.ends, 1);

    stage.bar->Animate(std::numeric_limits<float>::quiet_NaN(), 0, 0);
    stage.Run(10);
    EXPECT_FALSE(stage.bar->IsUpdating());
    EXPECT_FLOAT_EQ(stage.bar->m_Value, 0);
    EXPECT_EQ(stage.ends, 2);
}

TEST(PmrProgressbar, ABarThatHasNeverBeenActiveStillShowsAndHidesByScale)
{
    const Ref<SceneObject> object = SceneObject::Create("Bar");
    // Switched off before the component is added, so the bar has never woken when its methods are
    // called. They have to work without anything set up on waking.
    object->SetActive(false);
    const Ref<PmrProgressbar> bar = object->AddComponent<PmrProgressbar>();
    bar->HideSelf();
    EXPECT_EQ(object->transform()->localScale(), Vector3::zero);
    bar->SetValue(10, true, 0);
    bar->Animate(60, 0, 0);
    EXPECT_TRUE(bar->IsUpdating());
    // Animate makes the bar visible again by itself, undoing HideSelf.
    EXPECT_EQ(object->transform()->localScale(), Vector3::one);
    bar->HideSelf();
    // There is no distance to cover, yet the call must still show the bar.
    bar->AnimateDuation(0, 0, 1);
    EXPECT_EQ(object->transform()->localScale(), Vector3::one);
}

TEST(PmrProgressbar, OnlyAFallingSlowBarCallsTheSlowBarCallback)
{
    BarStage stage;
    int slow = 0;
    stage.bar->speedType = eSpeedType::ESlow;
    stage.bar->SetSlowBarProcessFinishedDelegate([&] { ++slow; });
    stage.bar->SetValue(10, true, 0);
    stage.bar->Animate(30, 0, 0);
    stage.Run(20);
    EXPECT_EQ(stage.ends, 1);
    // Going up from 10 to 30 ends the animation but does not count for the slow callback. The fall
    // from 30 to 5 does.
    EXPECT_EQ(slow, 0);
    stage.bar->Animate(5, 0, 0);
    stage.Run(20);
    EXPECT_EQ(stage.ends, 2);
    EXPECT_EQ(slow, 1);

    // So also when an animation over no time ends at once.
    stage.bar->AnimateDuation(5, 40, 0);
    EXPECT_EQ(slow, 1);
    stage.bar->AnimateDuation(40, 20, 0);
    // Both instant animations count as ends, 2 + 2 = 4, but only the fall from 40 to 20 adds to
    // the slow count.
    EXPECT_EQ(stage.ends, 4);
    EXPECT_EQ(slow, 2);
}

TEST(PmrProgressbar, AMultiLayerBarsTrailingLayerWaitsItsDelay)
{
    BarStage<PmrProgressbarMultiLayer> stage;
    const Ref<SceneObject> subObject = SceneObject::Create("Sub");
    stage.bar->m_SubLayerProgressbar = subObject->AddComponent<PmrProgressbar>();
    const Ref<PmrProgressbar> sub = stage.bar->m_SubLayerProgressbar;
    stage.bar->m_SubProgressbarDelay = 0.5f;
    int slow = 0;
    stage.bar->SetSlowBarProcessFinishedDelegate([&] { ++slow; });
    // Only the trailing bar is made slow, so the callback, although set on the main bar, fires
    // when the trailing one has finished falling.
    sub->speedType = eSpeedType::ESlow;
    // Setting a value directly moves both layers together; the delay applies to animations.
    stage.bar->setValue(80);
    EXPECT_FLOAT_EQ(sub->value(), 80);
    EXPECT_TRUE(stage.bar->hasChildProgress());

    stage.bar->Animate(30, -1, 0);
    for (int i = 0; i < 10; ++i)
    {
        stage.Run(1);
        // The trailing bar is a component of its own and gets its own tick here. Ten rounds of
        // 0.02 s make 0.2 s, well within the delay of 0.5 s.
        sub->OnUpdate();
    }
    EXPECT_LT(stage.bar->value(), 80) << "the main bar moves at once";
    EXPECT_FLOAT_EQ(sub->value(), 80) << "the trailing one waits";
    for (int i = 0; i < 40; ++i)
    {
        stage.Run(1);
        sub->OnUpdate();
    }
    EXPECT_FLOAT_EQ(stage.bar->value(), 30);
    EXPECT_FLOAT_EQ(sub->value(), 30);
    EXPECT_EQ(slow, 1) << "only the trailing layer is slow";

    // Both layers fall at once over no time, and the trailing one tells of it.
    stage.bar->AnimateDuation(30, 10, 0);
    EXPECT_FLOAT_EQ(stage.bar->value(), 10);
    // The delay is passed over as well: with no duration the trailing bar arrives in the same
    // call, without a tick.
    EXPECT_FLOAT_EQ(sub->value(), 10);
    EXPECT_EQ(slow, 2);

    // The speed is stored in the trailing bar itself, so it reads the same from either side.
    stage.bar->setChildAnimationSpeed(2);
    EXPECT_FLOAT_EQ(sub->animationSpeed(), 2);
    EXPECT_FLOAT_EQ(stage.bar->childAnimationSpeed(), 2);
}

TEST(PmrProgressbar, TheLabelFollowsItsMode)
{
    struct Case
    {
        PmrProgressbarBase::ProgressTextMode mode;
        std::string format;
        float value;
        std::string expected;
    };
    // The first two modes format the fraction, so 50 of 100 gives 50% and 25 gives 0.25. The third
    // formats the value and the maximum as they are. None leaves the label's text alone.
    const Case cases[] = {
        {PmrProgressbarBase::ProgressTextMode::ToString, "P0", 50, "50%"},
        {PmrProgressbarBase::ProgressTextMode::StringFormat, "{0}", 25, "0.25"},
        {PmrProgressbarBase::ProgressTextMode::StringFormatValueAndMax, "{0}/{1}", 25, "25/100"},
        {PmrProgressbarBase::ProgressTextMode::None, "P0", 25, "before"},
    };
    for (const Case& test : cases)
    {
        BarStage stage;
        stage.bar->m_UpdateProgressTextMode = test.mode;
        stage.bar->m_UpdateProgressTextToStringFormat = test.format;
        stage.bar->m_ProgressText->setText("before");
        stage.bar->setValue(test.value);
        EXPECT_EQ(stage.bar->m_ProgressText->text(), test.expected) << test.format;
    }
    BarStage stage;
    stage.bar->m_UpdateProgressTextMode = PmrProgressbarBase::ProgressTextMode::ToString;
    // At the maximum this text replaces the formatted one, which would have been a percentage.
    stage.bar->setMaxProgressText("FULL");
    stage.bar->setValue(100);
    EXPECT_EQ(stage.bar->m_ProgressText->text(), "FULL");

    // The label can also be given a text of its own.
    stage.bar->SetProgressText(std::string("own"));
    EXPECT_EQ(stage.bar->m_ProgressText->text(), "own");
}

TEST(PmrProgressbar, AnAnimationOverNoDistanceOrNoTimeEndsAtOnce)
{
    for (const auto& [start, end, duration] :
         {std::tuple{20, 20, 1.0f}, {10, 60, 0.0f}, {10, 60, -1.0f}, {10, 60, std::numeric_limits<float>::quiet_NaN()}})
    {
        BarStage stage;
        stage.bar->AnimateDuation(start, end, duration);
        EXPECT_FALSE(stage.bar->IsUpdating());
        EXPECT_FLOAT_EQ(stage.bar->m_Value, static_cast<float>(end));
        EXPECT_FLOAT_EQ(stage.image->fillAmount(), static_cast<float>(end) / 100);
        // Ending at once still counts as an end, so code that waits for the callback is not left
        // hanging.
        EXPECT_EQ(stage.ends, 1);
    }
    BarStage stage;
    stage.bar->AnimateDuation(0, 50, 0.5f);
    stage.Run(30);
    EXPECT_FLOAT_EQ(stage.bar->m_Value, 50);
    EXPECT_EQ(stage.ends, 1);

    // The span between the two ends is wider than a whole number holds.
    stage.bar->AnimateDuation(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 1);
    stage.Run(60);
    // The difference of the two ends is 4294967295, too large for a 32-bit int, so it has to be
    // taken in a wider type. The end is not cut to the maximum of 100 either.
    EXPECT_FLOAT_EQ(stage.bar->m_Value, static_cast<float>(std::numeric_limits<int>::max()));
    EXPECT_EQ(stage.ends, 2);
}

TEST(PmrProgressbar, AFadeOutEndsScaledToZeroAndInvisible)
{
    BarStage stage;
    stage.bar->AlphaController = stage.object->AddComponent<CanvasGroup>();
    stage.bar->ShowSelf();
    int finished = 0;
    stage.bar->SetOnFadeoutFinish([&] { ++finished; });
    // An alpha other than 1 shows that a fade-out begins from full: Fade sets 1 immediately,
    // before its delay is over.
    stage.bar->AlphaController->alpha = 0.3f;
    stage.bar->Fade(eFading::eOut, 0.5f, 1, 0);
    EXPECT_FLOAT_EQ(stage.bar->AlphaController->alpha, 1);
    // The fade lasts 0.5 s after a delay of 1 s. These 45 frames stay within the delay, and the 35
    // after them carry it past 1.5 s.
    StepFrames(45);
    EXPECT_FLOAT_EQ(stage.bar->AlphaController->alpha, 1) << "still waiting its delay";
    EXPECT_TRUE(stage.bar->isVisible());
    StepFrames(35);
    EXPECT_FLOAT_EQ(stage.bar->AlphaController->alpha, 0);
    EXPECT_FALSE(stage.bar->isVisible());
    // The object is hidden by its scale, not by switching it off, and the fade state is back to
    // none when the callback has run.
    EXPECT_EQ(stage.object->transform()->localScale(), Vector3::zero);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(stage.bar->m_IsFading, eFading::eNone);

    // Without a canvas group a fade only records its kind.
    BarStage plain;
    plain.bar->Fade(eFading::eOut, 0.5f, 0, 0);
    EXPECT_EQ(plain.bar->m_IsFading, eFading::eOut);
    // With nothing to run the fade, its state would stay set; HideSelf clears it.
    plain.bar->HideSelf();
    EXPECT_EQ(plain.bar->m_IsFading, eFading::eNone);
    EXPECT_EQ(plain.object->transform()->localScale(), Vector3::zero);
}

TEST(PmrProgressbar, AFullBarSwapsToItsFullImage)
{
    BarStage stage;
    const Ref<SceneObject> full = SceneObject::Create("Full");
    stage.bar->progressFullImage = full->AddComponent<Image>();
    stage.bar->m_ChangeSpriteWhenProgressIsOne = true;
    stage.bar->setValue(100);
    // The two images swap by scale: the shown one gets (1, 1, 0) and the other zero. Neither
    // object is switched off, so do not test their active state.
    EXPECT_EQ(full->transform()->localScale(), Vector3(1, 1, 0));
    EXPECT_EQ(stage.image->transform()->localScale(), Vector3::zero);
    stage.bar->setValue(99);
    EXPECT_EQ(full->transform()->localScale(), Vector3::zero);
    EXPECT_EQ(stage.image->transform()->localScale(), Vector3(1, 1, 0));
}

TEST(PmrProgressbar, ABarWithASpriteMaterialTakesTheFirstEntryWhenFullAndTheSecondOtherwise)
{
    const Ref<SceneObject> object = SceneObject::Create("Bar");
    // Keeps the bar from waking until image and material are assigned, because the material is
    // taken up on waking.
    object->SetActive(false);
    const Ref<PmrProgressbar> bar = object->AddComponent<PmrProgressbar>();
    bar->progressImage = SceneObject::Create("Fill")->AddComponent<Image>();
    const Ref<PmrSpriteMaterial> looks = New<PmrSpriteMaterial>();
    looks->spriteMaterials().push_back({.name = "full", .sprite = New<Sprite>()});
    looks->spriteMaterials().push_back({.name = "part", .sprite = New<Sprite>()});
    bar->m_SpriteMaterial = looks;
    object->SetActive(true);
    bar->setValue(100);
    EXPECT_EQ(bar->progressImage->overrideSprite(), looks->spriteMaterials()[0].sprite);
    // 99.5 must not be rounded up to full, so this selects the second entry.
    bar->setValue(99.5f);
    EXPECT_EQ(bar->progressImage->overrideSprite(), looks->spriteMaterials()[1].sprite);

    // A material given after the bar woke is not used.
    const Ref<PmrProgressbar> late = SceneObject::Create("Late")->AddComponent<PmrProgressbar>();
    late->progressImage = SceneObject::Create("Fill")->AddComponent<Image>();
    late->m_SpriteMaterial = looks;
    late->setValue(100);
    EXPECT_FALSE(late->progressImage->overrideSprite());
}

TEST(PmrProgressbar, ASlicedBarResizesItsImageAndDrawsEmptyWithNoMaximum)
{
    BarStage<PmrProgressbarSliced> stage;
    stage.image->type = Engine::ImageType::Sliced;
    stage.image->rectTransform()->sizeDelta = {200, 20};
    stage.bar->hasInitStart = false;
    // Switched off so that the second bar on this object gets its image before it starts. On
    // starting it records the image's width of 200 as the full size.
    stage.object->SetActive(false);
    const Ref<PmrProgressbarSliced> bar = stage.object->AddComponent<PmrProgressbarSliced>();
    bar->progressImage = stage.image;
    stage.object->SetActive(true);
    StepFrame();
    EXPECT_FLOAT_EQ(bar->maxSizeDeltaValue, 200);
    bar->setValue(25);
    // A quarter of the width, 200 * 0.25 = 50; the height stays as it is.
    EXPECT_EQ(stage.image->rectTransform()->rect().size(), Vector2(50, 20));
    bar->m_Max = 0;
    bar->UpdateProgressbar();
    // A maximum of 0 draws an empty bar instead of dividing by it.
    EXPECT_EQ(stage.image->rectTransform()->rect().size(), Vector2(0, 20));
    // A vertical bar sizes its height, and draws nothing before it starts.
    const Ref<SceneObject> column = SceneObject::Create("Column");
    const Ref<Image> fill = column->AddComponent<Image>();
    fill->type = Engine::ImageType::Sliced;
    fill->rectTransform()->sizeDelta = {20, 120};
    column->SetActive(false);
    const Ref<PmrProgressbarSliced> vertical = column->AddComponent<PmrProgressbarSliced>();
    vertical->progressImage = fill;
    vertical->IsHorizontal = false;
    column->SetActive(true);
    // The full size is not known until the bar starts, so this only stores the value. The frame
    // below starts the bar, which then draws it: 120 * 0.5 = 60.
    vertical->setValue(50);
    EXPECT_EQ(fill->rectTransform()->rect().size(), Vector2(20, 120)) << "not started yet";
    StepFrame();
    EXPECT_EQ(fill->rectTransform()->rect().size(), Vector2(20, 60));
}

TEST(PmrProgressbar, ATransitionFillsLinearlyAndAZeroTimeJumps)
{
    BarStage<PmrProgressbarTransition> stage;
    // A time that is zero, negative or NaN cannot give a rate, so the fill jumps to its target and
    // no transition is left running.
    for (const float time : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()})
    {
        // Resets the fill, so that each case has to reach 0.8 by its own jump.
        stage.bar->SetProgressAndStop(0);
        stage.bar->SetSmoothTransition(0.2f, 0.8f, time);
        EXPECT_FLOAT_EQ(stage.image->fillAmount(), 0.8f) << time;
        EXPECT_FALSE(stage.bar->isTransitioning) << time;
    }
    stage.bar->SetSmoothTransition(0, 2, 1);
    StepFrames(25);
    // The target of 2 is cut to 1 before the movement, not after it: half way stands at about 0.5,
    // where an uncut target would already give 1. The tolerance leaves room for a frame more or
    // less.
    EXPECT_NEAR(stage.image->fillAmount(), 0.5f, 0.03f);
    StepFrames(30);
    EXPECT_FLOAT_EQ(stage.image->fillAmount(), 1) << "the target is clamped";
    EXPECT_FALSE(stage.bar->isTransitioning);
}

TEST(PmrSpriteMaskProgressBar, SlidesTheSpriteBySpriteLengths)
{
    const Ref<SceneObject> object = SceneObject::Create("Bar");
    const Ref<PmrSpriteMaskProgressBar> bar = object->AddComponent<PmrSpriteMaskProgressBar>();
    bar->m_SpriteRenderer = SceneObject::Create("Sprite")->AddComponent<Engine::SpriteRenderer>();
    bar->m_SpriteRenderer->sprite = New<Sprite>();
    bar->m_SpriteRenderer->sprite->rect = {0, 0, 80, 20};
    bar->setProgressValue(0.25f);
    // The sprite is shifted by the missing part of its length: (0.25 - 1) * 80 = -60, so a full
    // bar sits at 0.
    EXPECT_EQ(bar->m_SpriteRenderer->transform()->localPosition(), Vector3(-60, 0, 0));
    bar->m_Direction = PmrSpriteMaskProgressBar::Direction::Vertical;
    bar->setProgressValue(2);
    // For drawing, 2 counts as 1, which leaves no shift along y, and x is set back from -60 to 0.
    // The getter still returns the 2 that was set.
    EXPECT_EQ(bar->m_SpriteRenderer->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(bar->progressValue(), 2);
}

} // namespace
} // namespace Palomir
