/*
 * Checks that a widget plays the transitions of one named group, either through an event given as
 * text or through a direct call. AddTransition puts each transition on its own child of the
 * stage's widget, and the tests step frames and then read the running state, the direction and the
 * fade.
 */
#include "GUI/Runtime/Transitions/UITransitionBehaviour.h"
#include "GUI/Tests/Widgets/WidgetStage.h"
#include "TestSupport/Frames.h"

#include <gtest/gtest.h>

namespace Palomir
{
namespace
{

using namespace WidgetTests;

/// A transition of the group on a new child of the widget, set up while inactive as content is.
Ref<UITransitionBehaviour> AddTransition(WidgetStage& stage, const std::string& group, bool isActive = true)
{
    const Ref<SceneObject> child = stage.AddChild("", "Panel" + group);
    child->SetActive(false);
    const Ref<UICurveTransitionConfig> config = New<UICurveTransitionConfig>();
    config->transitionType = TransitionType::FadeAndTranslation;
    config->animationCurves.assign(1, AnimationCurve::Linear(0, 0, 1, 1));
    const Ref<UITransitionBehaviour> transition = child->AddComponent<UITransitionBehaviour>();
    transition->config = config;
    transition->groupName = group;
    child->SetActive(isActive);
    return transition;
}

TEST(WidgetTransitions, TransitionEventsPlayTheNamedGroupOfTheActiveHierarchy)
{
    WidgetStage stage;
    const Ref<UITransitionBehaviour> open = AddTransition(stage, "Open");
    const Ref<UITransitionBehaviour> close = AddTransition(stage, "Close");
    // Anything that activation may have started has ended after these two seconds, so what runs
    // later comes from the events.
    TestSupport::StepFrame(2.0f);
    ASSERT_FALSE(open->isRunning());

    stage.widget->InvokeTweenGraphEvent("UITransition.PlayBackward", "Open");
    EXPECT_TRUE(open->isRunning());
    EXPECT_TRUE(open->reverse);
    EXPECT_FALSE(close->isRunning());
    TestSupport::StepFrame(0.25f);
    // Played backward, the linear curve falls from 1 to 0, so a quarter of a second leaves 1 -
    // 0.25 = 0.75.
    EXPECT_FLOAT_EQ(open->sceneObject()->GetComponent<CanvasGroup>()->alpha, 0.75f);

    stage.widget->InvokeTweenGraphEvent("UITransition.PlayFoward", "Close");
    EXPECT_TRUE(close->isRunning());
    EXPECT_FALSE(close->reverse);
    EXPECT_TRUE(stage.widget->hasUITransition());
}

TEST(WidgetTransitions, AWidgetWhoseTransitionsAreAllInactiveNeverSearchesAgain)
{
    WidgetStage stage;
    const Ref<UITransitionBehaviour> open = AddTransition(stage, "Open", false);
    stage.widget->PlayUITransition("Open", UITransitionPlayMode::Foward);
    EXPECT_FALSE(stage.widget->hasUITransition());
    EXPECT_FALSE(open->sceneObject()->activeSelf()) << "not found, so not woken";

    open->sceneObject()->SetActive(true);
    TestSupport::StepFrame(2.0f);
    // The first call found no active transition and the widget keeps that answer, so waking the
    // child afterwards does not make its group playable.
    stage.widget->PlayUITransition("Open", UITransitionPlayMode::Foward);
    EXPECT_FALSE(open->isRunning());
}

} // namespace
} // namespace Palomir
