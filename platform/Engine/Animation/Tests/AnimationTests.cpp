/*
 * Checks animators and playable graphs through the order in which they call game code. State
 * behaviours and an event receiver append short marks to one shared journal: "+" with an entry
 * count for enter, "-" for exit, "x" for disable, and the bare name for an event. A test steps
 * frames by fixed times, then takes the journal, which also empties it for the next expectation.
 * The expected times count a new clip as one second long.
 */
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Animation/PlayableGraph.h"
#include "TestSupport/AllocationCounter.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Engine
{

namespace
{

using namespace TestSupport;

// One string serves all the loggers, so it shows the order of calls across states and objects.
std::string& Journal()
{
    return Immortal<std::string, StateBehaviour>();
}

std::string TakeJournal()
{
    return std::exchange(Journal(), {});
}

struct StateLog : StateBehaviour
{
    void OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo&, int) override
    {
        Journal() += "+" + label + std::to_string(++entryCount) + " ";
        if (dropsController)
        {
            animator->setController(nullptr);
        }
    }

    void OnStateExit(const Ref<Animator>&, const AnimatorStateInfo&, int) override { Journal() += "-" + label + " "; }
    void OnDisable() override { Journal() += "x" + label + " "; }

    // The first two fields are described, so a clone of the behaviour gets them from the authored
    // one. The count is not, and tallies the entries of one clone.
    std::string label;
    bool dropsController = false;
    int entryCount = 0;
};

PMR_REFLECT(StateLog, StateBehaviour)
{
    PMR_FIELD(label);
    PMR_FIELD(dropsController);
}

struct EventLog : Component, IAnimationEventReceiver
{
    void OnAnimationEvent(const AnimationEvent& event) override { Journal() += event.functionName + " "; }
};

/// Idles until "go" is set with "id" at 7, then blends into an attack that returns by itself.
struct Animators : testing::Test
{
    Animators()
    {
        const auto state = [](const std::string& name) {
            const auto log = New<StateLog>();
            log->label = name;
            return AnimatorState{.name = name, .clip = New<AnimationClip>(), .behaviours = {log}};
        };
        AnimatorLayer layer{.states = {state("idle"), state("attack")}};
        layer.states[1].transitions = {{.destination = "idle", .exitTime = 1}};
        // Both conditions must hold. As "id" starts at 3, setting the trigger alone is not enough.
        layer.anyStateTransitions = {{"attack", {{"go"}, {"id", AnimatorConditionMode::Equals, 7}}, 0, 0.25f}};
        controller->layers = {layer};
        controller->parameters = {{.name = "go", .type = AnimatorParameterType::Trigger},
                                  {.name = "id", .type = AnimatorParameterType::Int, .defaultInt = 3}};
    }

    Ref<Animator> AddAnimator() const
    {
        Ref<Animator> animator = SceneObject::Create()->AddComponent<Animator>();
        animator->AddComponent<EventLog>();
        animator->setController(controller);
        return animator;
    }

    const Ref<AnimatorController> controller = New<AnimatorController>();
};

TEST_F(Animators, TakeATransitionOnceAllItsConditionsHold)
{
    const auto animator = AddAnimator();
    animator->SetTrigger("go");
    StepFrame(0.25f);
    // The trigger is set but "id" is still 3, so idle is entered and "go" stays set for a later
    // step.
    EXPECT_EQ(TakeJournal(), "+idle1 ");

    animator->SetInteger("id", 7);
    StepFrame(0.25f);
    // The blend enters attack before it leaves idle, so no "-idle" is due yet. Taking the
    // transition uses up the trigger.
    EXPECT_EQ(TakeJournal(), "+attack1 ");
    EXPECT_FALSE(animator->IsTriggerSet("go"));
    EXPECT_EQ(animator->GetNextStateInfo(0).shortNameHash, Animator::StringToHash("attack"));

    StepFrames(3, 0.25f);
    // The 0.25 second blend ends within these steps. Attack stands at 0.75 after them, short of
    // its exit time of 1.
    EXPECT_EQ(TakeJournal(), "-idle ");
    StepFrame(0.25f);
    // The fourth step brings attack to 1. This transition has no blend, so the exit comes before
    // the entry, and "idle2" shows that the same clone is entered again.
    EXPECT_EQ(TakeJournal(), "-attack +idle2 ");

    // The counter starts only now, when both states have been entered, so that it measures a plain
    // step.
    const AllocationCounter allocations;
    StepFrame();
    EXPECT_EQ(allocations.count(), 0u);
}

TEST_F(Animators, PauseWhenDisabledAndStartOverWhenDeactivated)
{
    const auto animator = AddAnimator();
    animator->speed = 2;
    animator->SetInteger("id", 5);
    StepFrame(0.25f);
    animator->setEnabled(false);
    StepFrame(0.25f);
    // One step of 0.25 at speed 2 gives 0.5, and the step made while disabled adds nothing.
    EXPECT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.5f);

    animator->sceneObject()->SetActive(false);
    EXPECT_FALSE(animator->isInitialized());
    EXPECT_EQ(animator->GetInteger("id"), 3);
    // Every state's behaviours hear the disable, so attack is marked although it was never
    // entered.
    EXPECT_EQ(TakeJournal(), "+idle1 xidle xattack ");

    const LogCapture log;
    // "id" exists but as an integer, so setting it as a float is logged just as the missing state
    // is.
    animator->SetFloat("id", 1);
    animator->Play("missing");
    EXPECT_EQ(log.Count("has no"), 2);
}

TEST_F(Animators, RunTheirOwnBehavioursWhichMayReplaceTheController)
{
    // This changes the authored behaviour, so it must come before the animators clone it.
    controller->layers[0].states[0].behaviours[0].Cast<StateLog>()->dropsController = true;
    AddAnimator();
    AddAnimator();
    StepFrames(2);
    // Both animators write "idle1", not "idle2", as each counts on its own clone. The second step
    // adds nothing, because neither has a controller any more.
    EXPECT_EQ(TakeJournal(), "+idle1 xidle xattack +idle1 xidle xattack ");
}

TEST_F(Animators, RaiseTheEventsOfAnOverridingClipOnEveryLap)
{
    const auto clip = New<AnimationClip>();
    clip->isLooping = true;
    clip->events = {{0, "start"}, {0.5f, "step"}};
    const auto overrides = New<AnimatorOverrideController>();
    overrides->controller = controller;
    overrides->overrides = {{controller->layers[0].states[0].clip, clip}};
    const auto animator = AddAnimator();
    animator->setController(overrides);

    // The clip's time goes to 0, 0.5, 1 and 2.25. The step to 1 raises "start" for the new lap,
    // and the last one passes 1.5 and 2, hence "step start". The bars mark where each update ends.
    for (const float seconds : {0.0f, 0.5f, 0.5f, 1.25f})
    {
        animator->Update(seconds);
        Journal() += "| ";
    }
    EXPECT_EQ(TakeJournal(), "+idle1 | start step | start | step start | ");
}

TEST_F(Animators, PlayBackWhatTheyRecorded)
{
    const auto animator = AddAnimator();
    AnimatorRecorder& recorder = animator->recorder();
    animator->Play("attack");
    recorder.StartRecording(6);
    animator->Update(0);
    StepFrames(6, 0.25f);
    recorder.StopRecording();
    EXPECT_EQ(recorder.startTime(), 0);
    EXPECT_EQ(recorder.stopTime(), 1.5f);
    EXPECT_EQ(recorder.playbackTime(), -1);
    // Drops the marks made while recording, so that the last check covers playback alone.
    TakeJournal();

    recorder.StartPlayback();
    recorder.setPlaybackTime(0.6f);
    StepFrames(2);
    EXPECT_EQ(animator->GetCurrentStateInfo(0).shortNameHash, Animator::StringToHash("attack"));
    // 0.6 lies between the steps recorded at 0.5 and 0.75, and the earlier one is shown as it was,
    // without blending. The two frames stepped do not move it.
    EXPECT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.5f);
    EXPECT_EQ(TakeJournal(), "");
}

TEST_F(Animators, HearAPlayableGraphWhileItPlays)
{
    const auto animator = AddAnimator();
    // Without a controller, the graph is the only source of events.
    animator->setController(nullptr);
    const auto graph = New<PlayableGraph>();
    const auto playable = graph->CreateClipPlayable(New<AnimationClip>());
    playable->clip->events = {{0.3f, "hit"}};
    graph->AddOutput({"Animation", animator, playable});

    graph->Play();
    StepFrames(2, 0.25f);
    graph->Stop();
    StepFrame();
    // Two steps of 0.25 pass the event at 0.3 once, and the frame after `Stop` leaves the time
    // alone.
    EXPECT_EQ(playable->time, 0.5f);
    EXPECT_EQ(TakeJournal(), "hit ");

    graph->Destroy();
    // Both references are still held here, yet read as empty once their objects are marked
    // destroyed.
    EXPECT_FALSE(graph || playable);
}

} // namespace

} // namespace Engine
