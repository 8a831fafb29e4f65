/*
 * Checks when state machine dispatchers report entering and leaving a state, and how a clip
 * player's clock and graph follow its component. Time moves only through the step helpers, so the
 * expected moments are fixed. The listener turns each report into text, which lets one comparison
 * cover order, count and the dispatcher's argument.
 */
#include "Base/Text/Format.h"
#include "Core/Runtime/Animator/PmrAnimationClipPlayableBehaviour.h"
#include "Core/Runtime/Animator/StateMachineEventDispatcher.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/PlayableGraph.h"
#include "Engine/Scenes/SceneObject.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;

class StateListener : public Behaviour, public IStateMachineEventReceiver
{
public:
    void OnStateEnter(int stateHash, int arg) override { Note("enter", stateHash, arg); }
    void OnStateExit(int stateHash, int arg) override { Note("exit", stateHash, arg); }

    std::vector<std::string> calls;

private:
    void Note(std::string_view call, int stateHash, int arg)
    {
        // Only "Attack" carries dispatchers, so a report about any other state is an error.
        EXPECT_EQ(stateHash, Animator::StringToHash("Attack"));
        calls.push_back(Format("{0} {1}", call, arg));
    }
};

TEST(StateEvents, ExitIsReportedOnceAndByTheClampAsTheTransitionStarts)
{
    const auto plain = New<StateMachineEventDispatcher>();
    const auto clamp = New<StateMachineEventDispatcherClamp>();
    plain->arg = 1;
    clamp->arg = 2;
    const AnimatorState attack{.name = "Attack",
                               .transitions = {{.destination = "Idle", .exitTime = 0.5f, .duration = 0.5f}},
                               .behaviours = {plain, clamp}};
    const auto controller = New<AnimatorController>();
    controller->layers = {{.states = {attack, {.name = "Idle"}}}};
    const auto animator = SceneObject::Create()->AddComponent<Animator>();
    const auto listener = animator->AddComponent<StateListener>();
    animator->setController(controller);

    // The transition leaves at 0.5 and is still running at 0.7, when only the clamp has reported
    // its exit.
    StepSeconds(0.7f);
    EXPECT_THAT(listener->calls, ElementsAre("enter 1", "enter 2", "exit 2"));
    StepSeconds(1.0f);
    animator->sceneObject()->SetActive(false);
    // The clamp's exit must not appear a second time, neither from the end of the transition nor
    // from the deactivation.
    EXPECT_THAT(listener->calls, ElementsAre("enter 1", "enter 2", "exit 2", "exit 1"));

    // This time the object goes to sleep before the transition starts, so both dispatchers still
    // owe their exit and report it in their own order.
    listener->calls.clear();
    animator->sceneObject()->SetActive(true);
    StepFrame();
    animator->sceneObject()->SetActive(false);
    EXPECT_THAT(listener->calls, ElementsAre("enter 1", "enter 2", "exit 1", "exit 2"));
}

TEST(ClipPlayable, PlaysWhileEnabledAndEndsWithItsComponent)
{
    // Added asleep, so that the clip is in place before the component wakes and its graph is read.
    const auto player = AddAsleep<PmrAnimationClipPlayableBehaviour>();
    const auto animator = player->AddComponent<Animator>();
    SetField(player, "m_AnimationClip", New<AnimationClip>());
    player->sceneObject()->SetActive(true);
    const auto graph = GetField<Ref<PlayableGraph>>(player, "m_PlayableGraph");
    const PlayableOutput output = graph->outputs().at(0);
    EXPECT_TRUE(output.name == "Animation" && output.target == animator);

    StepFrame(0.5f);
    player->setEnabled(false);
    StepFrame(0.5f);
    player->setEnabled(true);
    StepFrame(0.25f);
    // Enabling starts the clip over: resuming would give 0.5 + 0.25 = 0.75, and running on while
    // disabled 1.25.
    EXPECT_EQ(output.source->time, 0.25f);

    DestroyImmediate(player);
    // The test still holds its reference, which turns false because the graph is destroyed along
    // with the component.
    EXPECT_FALSE(graph);
}

} // namespace

} // namespace Palomir
