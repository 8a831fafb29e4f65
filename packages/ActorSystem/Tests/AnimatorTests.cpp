/*
 * Checks how an animator driver, and the model behaviour on the same scene object, turn calls such
 * as playing an animation into parameters, triggers, speed and controller changes on an Animator.
 * The fixture wires them to a small two-state controller, and the tests mostly read the outcome
 * back from the Animator itself. Trigger checks run without stepping a frame, so no transition can
 * use up a trigger before it is read. The tests for state time and state events step frames
 * themselves. Some tests also demand an empty log, so a stray message fails them.
 */
#include "ActorSystem/Runtime/ModelBehahviour/PmrModelAssetBehaviour.h"
#include "Core/Runtime/Animator/StateMachineEventDispatcher.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir::ActorSystem
{
namespace
{

using namespace TestSupport;
using testing::ElementsAre;
using testing::IsEmpty;

/// Idles until animation 105 is triggered, then slashes for a second.
Ref<AnimatorController> NewController(std::string name)
{
    using enum AnimatorParameterType;
    const auto controller = New<AnimatorController>();
    controller->setName(std::move(name));
    controller->parameters = {{"n_AnimationId", Int},         {"n_PoseId", Int},
                              {"n_StateId_2", Int},           {"f_Blend", Float},
                              {"t_AnyStateTrigger", Trigger}, {"t_NextAnimationTrigger", Trigger}};
    // Only Slash carries the dispatcher, and its argument 7 is what the event test expects to
    // receive on enter and on exit.
    const auto dispatcher = New<StateMachineEventDispatcher>();
    dispatcher->arg = 7;
    const AnimatorState slash{
        .name = "Slash", .transitions = {{.destination = "Idle", .exitTime = 1.0f}}, .behaviours = {dispatcher}};
    // Both conditions must hold. Writing 105 without the any-state trigger, or setting the trigger
    // with another id, leaves the controller in Idle.
    const AnimatorTransition toSlash{"Slash",
                                     {{"t_AnyStateTrigger"}, {"n_AnimationId", AnimatorConditionMode::Equals, 105}}};
    controller->layers = {{.states = {{.name = "Idle"}, slash}, .anyStateTransitions = {toSlash}}};
    return controller;
}

// Builds a sleeping knight, so that the controller, the culling mode and the link to the model are
// in place before the driver is first enabled. Each test then starts from reset parameters.
class ModelAnimators : public testing::Test
{
protected:
    ModelAnimators()
    {
        PmrActorStateMachineControllerBase::InitActionKeyHash();
        animator->setController(standard);
        // Set before the driver is validated and woken, because the culling test expects this mode
        // to come back.
        animator->cullingMode = AnimatorCullingMode::CullCompletely;
        EditorCalls::Validate(*driver);
        model->setAnimatorBehaviour(driver);
        driver->sceneObject()->SetActive(true);
        driver->ResetAnimatorParameters();
    }

    /// Whether the any-state and the next-animation triggers were set.
    std::pair<bool, bool> TakeTriggers() const
    {
        // Both triggers are read before either is cleared, so each call reports just what was set
        // since the previous one.
        const std::pair triggers(animator->IsTriggerSet("t_AnyStateTrigger"),
                                 animator->IsTriggerSet("t_NextAnimationTrigger"));
        animator->ResetTrigger("t_AnyStateTrigger");
        animator->ResetTrigger("t_NextAnimationTrigger");
        return triggers;
    }

    // Turns the same object off and on, which makes the driver apply what it remembers as if newly
    // enabled.
    void Reactivate() const
    {
        driver->sceneObject()->SetActive(false);
        driver->sceneObject()->SetActive(true);
    }

    // Members are built in order of declaration, so the log is capturing before the components
    // below are added.
    LogCapture log;
    // The part of the name after the underscore is the tag by which a test asks for a controller.
    Ref<AnimatorController> standard = NewController("Knight_Normal");
    Ref<AnimatorController> entrance = NewController("Knight_Entrance");
    // The animator and the model are added to this object, so it must be declared before them.
    Ref<PmrModelAssetAnimatorBehaviour> driver = AddAsleep<PmrModelAssetAnimatorBehaviour>("Knight");
    Ref<Animator> animator = driver->AddComponent<Animator>();
    Ref<PmrModelAssetBehaviour> model = driver->AddComponent<PmrModelAssetBehaviour>();
};

TEST_F(ModelAnimators, TriggerTheReplacedIdAndSkipARepeatedState)
{
    // Callers go on using id 5, while the Animator is given 105.
    driver->ReplaceAnimationID(5, 105);
    driver->SetAnimationState(5, true, 1.5f, false);
    EXPECT_EQ(animator->GetInteger("n_AnimationId"), 105);
    EXPECT_EQ(TakeTriggers(), std::pair(true, true));

    // State 5 is already playing, so the whole call is dropped, including its new speed: 1.5 stays
    // and 2.0 is not applied.
    driver->SetAnimationState(5, true, 2.0f, false);
    EXPECT_EQ(TakeTriggers(), std::pair(false, false));
    EXPECT_EQ(animator->speed, 1.5f);

    // Playing through the model triggers again even for the current id, but sets only the
    // any-state trigger.
    model->PlayAnimation(5);
    EXPECT_EQ(TakeTriggers(), std::pair(true, false));

    // Without the replacement the id is written as it is, and SetInteger changes the parameter
    // without setting a trigger.
    driver->RemoveAnimationID(5);
    driver->SetInteger(5);
    EXPECT_EQ(animator->GetInteger("n_AnimationId"), 5);
    EXPECT_EQ(TakeTriggers(), std::pair(false, false));
}

TEST_F(ModelAnimators, ApplyPoseAnimationAndSpeedAgainWhenEnabledUnlessDespawned)
{
    driver->SetAnimationPose(3);
    driver->SetAnimationState(4, false, 2.0f, false);
    // Clears the pose on the Animator but not in the driver's memory, which is why 3 can return
    // when the driver is enabled again.
    driver->ResetAnimatorRuntimeParameters();
    EXPECT_EQ(animator->GetInteger("n_PoseId"), 0);

    driver->SupportPose = true;
    // Zeroed by hand, so that reading 2.0 afterwards proves that enabling writes the speed.
    animator->speed = 0.0f;
    Reactivate();
    EXPECT_EQ(animator->GetInteger("n_PoseId"), 3);
    EXPECT_EQ(animator->GetInteger("n_AnimationId"), 4);
    EXPECT_EQ(animator->speed, 2.0f);
    EXPECT_EQ(TakeTriggers(), std::pair(true, false));

    // Despawning forgets the animation, so the next enable has nothing to play and sets no
    // trigger.
    driver->OnDespawnToSpawnPool();
    Reactivate();
    EXPECT_EQ(driver->AnimationID(), 0);
    EXPECT_EQ(TakeTriggers(), std::pair(false, false));
    EXPECT_THAT(log.messages(), IsEmpty());
}

TEST_F(ModelAnimators, FollowTheTimeScaleUnlessTheyIgnoreSpeed)
{
    model->SetTimeScale(0.5f);
    EXPECT_EQ(animator->speed, 0.5f);

    // A change made while the flag is set is dropped rather than postponed: clearing the flag and
    // enabling again still gives 0.5, not 3.0.
    driver->ignoreSpeedChange = true;
    model->SetTimeScale(3.0f);
    driver->ignoreSpeedChange = false;
    Reactivate();
    EXPECT_EQ(animator->speed, 0.5f);
}

TEST_F(ModelAnimators, SwitchControllersByTagAndBack)
{
    // A tag that matches the first entry returns true but keeps the standard controller, whereas
    // the second entry is switched in.
    driver->runtimeAnimatorController = {NewController("Knight_Listed"), entrance};
    EXPECT_TRUE(driver->SetRuntimeAnimatorController("Listed"));
    EXPECT_EQ(animator->controller(), standard);

    EXPECT_TRUE(driver->SetRuntimeAnimatorController("Entrance"));
    // The 9 must survive the second request for the same tag, so asking for the controller in use
    // may not reset its parameters.
    driver->SetInteger(9);
    EXPECT_TRUE(driver->SetRuntimeAnimatorController("Entrance"));
    EXPECT_EQ(animator->controller(), entrance);
    EXPECT_EQ(animator->GetInteger("n_AnimationId"), 9);

    EXPECT_TRUE(driver->SetRuntimeAnimatorController(""));
    EXPECT_EQ(animator->controller(), standard);
    EXPECT_FALSE(driver->SetRuntimeAnimatorController(""));
    EXPECT_TRUE(model->SetRuntimeAnimatorController("Unknown"));

    // A respawned model must not keep the controller of its previous use.
    model->SetRuntimeAnimatorController("Entrance");
    driver->OnRespawnFromSpawnPool();
    EXPECT_EQ(animator->controller(), standard);
}

TEST_F(ModelAnimators, AGapInTheControllersIsReportedAndEndsTheSearch)
{
    // Entrance stands before the gap and Swim behind it. Swim is not reached, so the standard
    // controller returns. The message counts from one, so the gap at index 2 is reported as 3.
    driver->runtimeAnimatorController = {standard, entrance, nullptr, NewController("Knight_Swim")};
    driver->SetRuntimeAnimatorController("Entrance");
    driver->SetRuntimeAnimatorController("Swim");

    EXPECT_EQ(animator->controller(), standard);
    EXPECT_THAT(log.errors(),
                ElementsAre(testing::AllOf(testing::StartsWith("Knight模型"), testing::EndsWith("第:3个内容为空"))));
}

TEST_F(ModelAnimators, SetSlotsAndTypedParameters)
{
    // Without an animator argument the driver uses its own, and slot 2 selects the parameter
    // n_StateId_2. Slot 16 is out of range and throws.
    driver->SetState(nullptr, 2, 7);
    EXPECT_EQ(animator->GetInteger("n_StateId_2"), 7);
    EXPECT_THROW(driver->SetState(animator, 16, 7), RangeError);

    driver->SetParameter(Animator::StringToHash("f_Blend"), 0.25f);
    // The literal is a double, not a float, and has no effect on the float parameter, which keeps
    // 0.25.
    driver->SetParameter(Animator::StringToHash("f_Blend"), 0.75);
    EXPECT_EQ(animator->GetFloat("f_Blend"), 0.25f);

    // With no controller there are no parameters to write, and the calls must pass without
    // logging.
    animator->setController(nullptr);
    driver->SetAnimationState(5, true, 1.0f, true);
    driver->SetState(animator, 2, 7);
    EXPECT_THAT(log.messages(), IsEmpty());
}

TEST_F(ModelAnimators, PlayAndStepWithinTheCallAndRestoreTheirCulling)
{
    driver->StopAnimator();
    driver->RunAnimatorWithName("Slash", 0);
    // Slash lasts one second, so a step of 0.25 seconds gives a normalized time of 0.25. The three
    // frames that follow must add nothing to it.
    driver->ForceUpdate(0.25f);
    StepFrames(3);
    EXPECT_EQ(animator->GetCurrentStateInfo(0).shortNameHash, Animator::StringToHash("Slash"));
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.25f);

    driver->SetAnimationCullMode(AnimatorCullingMode::AlwaysAnimate);
    driver->RestoreAnimationCullMode();
    EXPECT_EQ(animator->cullingMode, AnimatorCullingMode::CullCompletely);
}

TEST_F(ModelAnimators, RelayStateEventsUntilDespawned)
{
    std::vector<std::pair<int, int>> events;
    const auto action = New<StateMachineEventAction>();
    action->setOnStateEnterAction([&](int hash, int arg) { events.emplace_back(hash, arg); });
    // The sign tells the two events apart: 7 for entering and -7 for leaving.
    action->setOnStateExitAction([&](int hash, int arg) { events.emplace_back(hash, -arg); });
    model->SetStateMachineEventAction(action);

    model->PlayAnimation(105);
    // Long enough to enter the one-second Slash and leave it again.
    StepSeconds(1.5f);
    // The same animation is played again after this, yet the list must still hold only the first
    // pair of events.
    driver->OnDespawnToSpawnPool();
    model->PlayAnimation(105);
    StepSeconds(1.5f);

    const int slash = Animator::StringToHash("Slash");
    EXPECT_THAT(events, ElementsAre(std::pair(slash, 7), std::pair(slash, -7)));
}

} // namespace
} // namespace Palomir::ActorSystem
