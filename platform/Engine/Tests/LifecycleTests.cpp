/*
 * Steps frames by hand and compares the journal in which recorders note their hooks with the
 * expected order of waking, enabling, starting, updating, disabling and destroying. TakeJournal
 * hands over what was noted and starts afresh, so several tests call it early to drop the entries
 * of their setup. Reactions attached with When change the hierarchy from inside a hook, in the
 * middle of a pass or of another destruction.
 */
#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Application/Application.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Frame/Time.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Tests/Recorder.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace EngineTests
{

// These fields are what a document stores and a clone copies. onHook is left out, so a reaction
// does not travel with either.
PMR_REFLECT(Recorder, Behaviour)
{
    PMR_FIELD(number);
    PMR_FIELD(peer);
    PMR_FIELD(asset);
}

namespace
{

using namespace TestSupport;

/// Makes the recorder react to one hook.
void When(const Ref<Recorder>& recorder, std::string hook, const Action<>& reaction)
{
    // Holds its own copies of hook and reaction, as it outlives this call, and replaces any
    // reaction set earlier.
    recorder->onHook = [hook, reaction](std::string_view called) {
        if (called == hook)
        {
            reaction();
        }
    };
}

std::string JournalOfNextFrame()
{
    Recorder::TakeJournal();
    StepFrame();
    return Recorder::TakeJournal();
}

TEST(Lifecycle, HooksRunInOrderAndDestructionWaitsForTheFramesEnd)
{
    const auto a = AddRecorder("a");
    EXPECT_EQ(Recorder::TakeJournal(), "a.Awake a.Enable");
    // Only marks the object: it still starts and updates in the coming frame, and goes at the
    // frame's end.
    Destroy(a->sceneObject());
    EXPECT_TRUE(a);
    EXPECT_EQ(JournalOfNextFrame(), "a.Start a.Update a.Late a.Disable a.Destroy");
    EXPECT_THROW(a->name(), NullReferenceError);
}

TEST(Lifecycle, InactiveObjectWakesAtItsFirstActivationAndStartWaitsWhileDisabled)
{
    const auto never = AddAsleep<Recorder>("never");
    const auto a = AddAsleep<Recorder>("a");
    a->setEnabled(false);
    // An object that never woke goes without a word in the journal, not even Destroy.
    DestroyImmediate(never->sceneObject());
    a->sceneObject()->SetActive(true);
    StepFrame();
    EXPECT_EQ(Recorder::TakeJournal(), "a.Awake");

    a->setEnabled(true);
    a->setEnabled(false);
    a->setEnabled(true);
    EXPECT_EQ(JournalOfNextFrame(), "a.Start a.Update a.Late");
}

TEST(Lifecycle, ComponentsMayBeAddedDisabledAndDestroyedDuringAPass)
{
    const auto a = AddRecorder("a");
    const auto b = AddRecorder("b");
    const auto c = AddRecorder("c");
    StepFrame();
    // Runs in the middle of the Update pass. b and c must then be skipped though their turn was
    // still to come; d joins too late for this pass, but starts and gets Late in the same frame.
    When(a, "Update", [&] {
        b->setEnabled(false);
        DestroyImmediate(c->sceneObject());
        AddRecorder("d");
        DestroyImmediate(a);
    });
    EXPECT_EQ(JournalOfNextFrame(),
              "a.Update b.Disable c.Disable c.Destroy d.Awake d.Enable a.Disable a.Destroy d.Start d.Late");
    EXPECT_EQ(JournalOfNextFrame(), "d.Update d.Late");
}

TEST(Lifecycle, LowerExecutionOrderRunsFirstAndAnErrorStopsNobody)
{
    struct Early : Recorder
    {
        int executionOrder() const override { return -1; }
    };

    const LogCapture log;
    AddRecorder("a");
    // Added after a, yet first in each stage, because its order is -1. Its Update raises through
    // an empty reference; the error is logged and a still updates.
    When(SceneObject::Create("early")->AddComponent<Early>(), "Update", [] { Ref<Recorder>()->name(); });
    EXPECT_EQ(JournalOfNextFrame(), "early.Start a.Start early.Update a.Update early.Late a.Late");
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::StartsWith("NullReferenceError: The reference is empty")));
}

TEST(Lifecycle, HierarchyIsDisabledWholeBeforeAnyOfItIsDestroyed)
{
    const auto parent = AddRecorder("parent");
    const auto saved = AddRecorder("saved", parent);
    const auto child = AddRecorder("child", parent);
    // Moves saved out while its parent is being destroyed: it is enabled again where it now stands
    // and escapes destruction.
    When(parent, "Destroy", [&] { saved->transform()->SetParent(nullptr); });
    Recorder::TakeJournal();

    DestroyImmediate(parent->sceneObject());
    EXPECT_EQ(Recorder::TakeJournal(),
              "parent.Disable saved.Disable child.Disable parent.Destroy saved.Enable child.Destroy");
    EXPECT_TRUE(saved->isActiveAndEnabled());
}

TEST(Lifecycle, HookMayDestroyItsAncestorOrUndoAnActivation)
{
    const auto parent = AddRecorder("parent");
    const auto child = AddRecorder("child", parent);
    // Destroys the parent from within the child's own destruction, which must not disable the
    // child a second time.
    When(child, "Disable", [&] { DestroyImmediate(parent->sceneObject()); });
    Recorder::TakeJournal();
    DestroyImmediate(child->sceneObject());
    EXPECT_EQ(Recorder::TakeJournal(), "child.Disable parent.Disable parent.Destroy child.Destroy");

    const auto shy = AddAsleep<Recorder>("shy");
    AddRecorder("below", shy);
    // Switching itself off in Awake means that neither its Enable nor any hook of the object below
    // follows.
    When(shy, "Awake", [&] { shy->sceneObject()->SetActive(false); });
    shy->sceneObject()->SetActive(true);
    StepFrame();
    EXPECT_EQ(Recorder::TakeJournal(), "shy.Awake");
}

TEST(Lifecycle, ComponentsThatPointAtEachOtherLeakNothing)
{
    const auto witness = std::make_shared<int>();
    {
        const auto a = AddRecorder("a");
        a->peer = AddRecorder("b");
        a->peer->peer = a;
        // The reaction holds the witness and the very recorder that owns it, a loop that
        // destruction has to break by dropping the reaction. The count falls from 3 to 2 to 1 as
        // the two recorders go, the second one after its delay.
        a->onHook = [witness, a](std::string_view) {};
        a->peer->onHook = a->onHook;
        Destroy(a->sceneObject());
        Destroy(a->peer->sceneObject(), 0.1f);
    }
    StepFrames(4);
    EXPECT_EQ(witness.use_count(), 2);
    StepFrame();
    EXPECT_EQ(witness.use_count(), 1);
}

TEST(Lifecycle, SingleLoadKeepsOnlyWhatWasMarkedAndShutdownEndsThatToo)
{
    const auto lost = AddRecorder("lost");
    const auto kept = AddRecorder("kept");
    const Ref<Scene> first = Scenes::activeScene();
    Scenes::KeepAcrossLoads(kept->sceneObject());

    const Ref<Scene> second = Scenes::Load("Second", LoadSceneMode::Single);
    EXPECT_FALSE(lost || first);
    EXPECT_EQ(SceneObject::Create()->scene(), second);

    Recorder::TakeJournal();
    FrameLoop::Shutdown();
    EXPECT_EQ(Recorder::TakeJournal(), "kept.Quit kept.Disable kept.Destroy");
}

TEST(Time, ScaleStretchesGameTimeAndFixedStepsButNotRealTime)
{
    std::vector<float> fixedDeltas;
    // During a fixed step deltaTime gives the length of the step, not of the frame.
    FrameLoop::On(FrameStage::FixedStep) += [&] { fixedDeltas.push_back(Time::deltaTime()); };
    EXPECT_EQ(Time::frameCount(), 1);
    Time::setTimeScale(0.5f);

    // At half speed 0.1 s of real time is 0.05 s of game time, enough for two fixed steps of 0.02
    // with 0.01 left over. The next frame brings the sum to 0.10, hence five steps in all.
    StepFrame(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.1f);
    EXPECT_THAT(fixedDeltas, testing::ElementsAre(0.02f, 0.02f));
    StepFrame(0.1f);
    EXPECT_EQ(fixedDeltas.size(), 5U);
    EXPECT_THROW(Time::setTimeScale(-1.0f), ArgumentError);
}

} // namespace
} // namespace EngineTests
