/*
 * Runs coroutines on a small behaviour and steps frames by hand to see when they resume or stop.
 * The runner notes the frame number before and after a wait, so a missing second note means that
 * the routine never got past it. The tests cover the length of waits, nesting, errors, and the
 * ways in which a host or owner ends a routine.
 */
#include "Base/Errors.h"
#include "Engine/Frame/Time.h"
#include "Engine/Scenes/Behaviour.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{

using namespace TestSupport;
using testing::ElementsAre;

class Runner : public Behaviour
{
public:
    /// Notes the frame before and after the wait.
    template <class Awaited>
    Routine Await(Awaited awaited)
    {
        frames->push_back(Time::frameCount());
        co_await std::move(awaited);
        frames->push_back(Time::frameCount());
    }

    // The step runs before the first wait, so starting the routine already counts one step.
    Routine Repeat(Action<> step)
    {
        while (true)
        {
            step();
            co_await NextFrame();
        }
    }

    // Shared ownership lets a test keep reading the notes after the runner is destroyed.
    std::shared_ptr<std::vector<int>> frames = std::make_shared<std::vector<int>>();
};

Ref<Runner> MakeRunner()
{
    return SceneObject::Create()->AddComponent<Runner>();
}

// Throws either before the first suspension or one frame later, since an error can reach the
// awaiting routine by both paths.
Routine Fail(bool waitsFirst)
{
    if (waitsFirst)
    {
        co_await NextFrame();
    }
    throw IOError("broken");
}

TEST(Routines, EachWaitEndsInItsFrame)
{
    // At half speed, 0.1 scaled seconds take 10 frames but 0.1 real seconds take 5, and a fixed
    // step comes every second frame.
    Time::setTimeScale(0.5f);
    const std::pair<Wait, int> cases[] = {
        {NextFrame(), 1},
        {WaitForFrameEnd(), 1},
        {WaitSeconds(0.0f), 1},
        {WaitSeconds(0.1f), 10},
        {WaitRealSeconds(0.1f), 5},
        {WaitForFixedStep(), 2},
        {WaitUntil([] { return true; }), 0},
    };
    for (const auto& [wait, frames] : cases)
    {
        const auto runner = MakeRunner();
        const int start = Time::frameCount();
        runner->StartRoutine(runner->Await(wait));
        StepFrames(20);
        EXPECT_THAT(*runner->frames, ElementsAre(start, start + frames));
    }
}

TEST(Routines, OneWaitObjectServesManyAndNestingCostsNoFrame)
{
    const auto runner = MakeRunner();
    const auto pause = New<WaitObject>(WaitSeconds(0.04f));
    const RoutineHandle first = runner->StartRoutine(runner->Await(pause));
    StepFrame();
    runner->StartRoutine(runner->Await(runner->Await(pause)));
    runner->StartRoutine(runner->Await(first));
    StepFrames(5);
    // The first routine notes 1 and 3. In frame 2 the nested pair and the waiter on the first add
    // three notes. The waiter resumes in frame 3 together with the first, and the pair ends in
    // frame 4, because the shared wait object times each use from its own start.
    EXPECT_THAT(*runner->frames, ElementsAre(1, 2, 2, 2, 3, 3, 4, 4));
}

TEST(Routines, ErrorEndsTheParentsAndIsLoggedOnce)
{
    for (const bool waitsFirst : {false, true})
    {
        const LogCapture log;
        const auto runner = MakeRunner();
        const RoutineHandle handle = runner->StartRoutine(runner->Await(runner->Await(Fail(waitsFirst))));
        StepFrames(2);
        EXPECT_TRUE(handle->isDone());
        // Both nested routines noted their start, and neither reached the note after its wait.
        EXPECT_EQ(runner->frames->size(), 2U);
        EXPECT_THAT(log.errors(), ElementsAre("IOError: broken"));
    }
}

TEST(Routines, StopFromInsideWithDeactivationOrDestructionButNotWithDisabling)
{
    // The action runs inside the step, while the routine itself is executing. Disabling lets it go
    // on: one step at the start plus three frames make 4. The others end it at its next wait.
    const std::pair<Action<Ref<Runner>>, int> cases[] = {
        {[](const Ref<Runner>& runner) { runner->setEnabled(false); }, 4},
        {[](const Ref<Runner>& runner) { runner->StopAllRoutines(); }, 1},
        {[](const Ref<Runner>& runner) { runner->sceneObject()->SetActive(false); }, 1},
        {[](const Ref<Runner>& runner) { DestroyImmediate(runner); }, 1},
    };
    for (const auto& [act, expectedSteps] : cases)
    {
        const auto runner = MakeRunner();
        const auto steps = std::make_shared<int>();
        const auto step = [runner, steps, act] {
            ++*steps;
            act(runner);
        };
        runner->StartRoutine(runner->Repeat(step));
        StepFrames(3);
        EXPECT_EQ(*steps, expectedSteps);
    }
}

TEST(Routines, MemberRoutineIsNotResumedOnceItsObjectIsDestroyedWhoeverHostsIt)
{
    const auto owner = MakeRunner();
    // The list is taken out first, because the owner is destroyed before the notes are read.
    const auto frames = owner->frames;
    // A second runner hosts the routine, but its body uses the owner's members, so resuming it
    // after the owner's destruction would touch a dead object.
    const RoutineHandle handle = MakeRunner()->StartRoutine(owner->Await(WaitSeconds(0.1f)));
    Destroy(owner);
    StepSeconds(1.0f);
    EXPECT_TRUE(handle->isDone());
    EXPECT_THAT(*frames, ElementsAre(1));
}

} // namespace
} // namespace Engine
