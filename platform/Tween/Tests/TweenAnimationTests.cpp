/*
 * Drives the TweenAnimation component through frames, as a scene would. Its public fields describe
 * a tween, which the component builds at its start or when CreateTween is called; DOPlay then sets
 * a waiting one going. Fields set after the tween was built take effect with the next CreateTween.
 */
#include "Engine/Canvas/Image.h"
#include "Engine/Scenes/SceneObject.h"
#include "TestSupport/Frames.h"
#include "Tween/TweenAnimation.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{
using namespace TestSupport;

TEST(TweenAnimations, MakeTheirTweenWhenTheyStartAndPlayItUnlessToldToWait)
{
    const Ref<SceneObject> object = SceneObject::Create("Mover");
    const auto animation = object->AddComponent<TweenAnimation>();
    animation->animationType = TweenAnimation::AnimationType::LocalMove;
    animation->endValueV3 = {10, 0, 0};
    animation->easeType = Ease::Linear;
    animation->delay = 0.5f;
    EXPECT_EQ(animation->tween(), Tween()) << "nothing before the start";
    // A frame of no length lets the component start and build its tween without using up any of
    // the delay.
    StepFrame(0);
    StepFrame(0.5f);
    StepFrame(0.5f);
    EXPECT_NEAR(object->transform()->localPosition().x, 5, 1e-4f) << "half way after its delay";

    animation->autoPlay = false;
    animation->isRelative = true;
    animation->CreateTween();
    StepFrame(1);
    EXPECT_NEAR(object->transform()->localPosition().x, 5, 1e-4f) << "the new tween waits";
    animation->DOPlay();
    // The delay of 0.5 applies to the new tween too. From 5 it then moves by 10, as its end value
    // is now relative.
    StepFrame(0.5f);
    StepFrame(1);
    EXPECT_NEAR(object->transform()->localPosition().x, 15, 1e-4f) << "relative to where it began";
    EXPECT_FALSE(animation->tween().IsActive()) << "ended and killed";
}

TEST(TweenAnimations, AKindTheObjectCannotTakeMakesNoTweenAndDestructionKillsOne)
{
    const auto plain = SceneObject::Create("Plain")->AddComponent<TweenAnimation>();
    plain->animationType = TweenAnimation::AnimationType::Fade;
    StepFrame();
    EXPECT_EQ(plain->tween(), Tween()) << "no graphic to fade";
    // With no tween to play this call must simply do nothing.
    plain->DOPlay();

    const Ref<SceneObject> picture = SceneObject::Create("Picture");
    const auto image = picture->AddComponent<Image>();
    const auto fade = picture->AddComponent<TweenAnimation>();
    fade->animationType = TweenAnimation::AnimationType::Fade;
    // An endless tween cannot end by itself, so only the destruction below can make it inactive.
    fade->loops = -1;
    StepFrame();
    const Tween running = fade->tween();
    EXPECT_TRUE(running.IsPlaying());
    DestroyImmediate(picture);
    EXPECT_FALSE(running.IsActive());
}

} // namespace
} // namespace Engine
