/*
 * Drives the command executors tick by tick and checks which hooks run, in what order, and with
 * which ending state. Commands come from the pool, are appended to an executor and move from
 * running to ended to recycled, and steps write each hook into one shared list that the tests
 * compare or take. A command's first tick normally just starts it and its second executes it, so
 * tick counts are two per command. Several tests act on the executor from inside a callback, where
 * the order of ending one command and installing the next matters most.
 */
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Type.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Commands/PmrCommandExecutor.h"
#include "Core/Runtime/Commands/PmrCommandFunction.h"
#include "Core/Runtime/Commands/PmrCommandPool.h"
#include "Core/Runtime/Commands/PmrCommandQueueExecutor.h"
#include "Core/Runtime/Commands/PmrCommandRuleSet.h"
#include "Core/Runtime/Commands/PmrInspectorUtils.h"
#include "TestSupport/AllocationCounter.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using enum PmrRunningState;
using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

// One list serves the whole process, and what a test does not take stays in it for the next
// reader.
Calls& calls()
{
    return Immortal<Calls, struct CommandCalls>();
}

Calls TakeCalls()
{
    // The exchange hands out the records and leaves an empty list, so a later check sees only
    // newer hooks.
    return std::exchange(calls(), {});
}

/// Records its hooks under its context, which is its name.
class Step : public PmrCommand<std::string>
{
public:
    bool CanInterrupt(const Ref<IPmrCommand>&) override { return interrupts; }
    bool CanExecute() override { return isReady; }

    bool interrupts = false;
    bool isReady = true;

protected:
    void OnStart() override { Record("start"); }
    // Expects the interrupting command to be a Step as well, since its context is read for the
    // record. A plain stop passes no command.
    void OnStop(const Ref<IPmrCommand>& by) override { Record(by ? "stop by " + by.Cast<Step>()->context() : "stop"); }
    void OnEnd() override { Record("end"); }
    void OnComplete(PmrRunningState state) override { Record(ToText(state)); }

    PmrRunningState OnExecute(float, float) override
    {
        Record("execute");
        return Success;
    }

    void OnRecycle() override
    {
        // Recorded before the base class runs, because recycling clears the context and the record
        // would lose its name.
        Record("recycle");
        PmrCommand::OnRecycle();
    }

private:
    void Record(const std::string& hook) const { calls().push_back(context() + " " + hook); }
};

Ref<Step> MakeStep(std::string name, bool interrupts = false)
{
    const auto step = PmrCommandPool::Get<Step>();
    step->SetContext(std::move(name));
    // Written on each call: recycling does not reset this flag, and the pool may hand out a used
    // step.
    step->interrupts = interrupts;
    return step;
}

/// A function command that finishes at its second tick.
template <class T>
Ref<T> AppendFinishing(PmrCommandQueueAutoExecutor& executor, int priority)
{
    // The first tick starts the command and the second calls updateFunc, whose Success ends it.
    const auto command = PmrCommandPool::Get<T>();
    command->setPriority(priority);
    command->updateFunc = [](auto&, float, float) { return Success; };
    executor.AppendAutoCommand(command);
    return command;
}

struct Commands : testing::Test
{
    void Tick(int count = 1) const
    {
        for (int tick = 0; tick < count; ++tick)
        {
            // Timeouts are counted in these steps of 0.2, so 0.5 is passed at the third tick
            // (0.6), not the second (0.4).
            executor->Execute(0.0f, 0.2f);
        }
    }

    Ref<PmrCommandQueueInputExecutor> executor = New<PmrCommandQueueInputExecutor>();
};

} // namespace

TEST_F(Commands, AFinishedCommandMakesWayForTheNextInTheSameTick)
{
    const auto first = MakeStep("a");
    // Being unready does not hold this step back: appended to an idle executor, it becomes the
    // running command regardless. The queued input in the timeout test, by contrast, does wait.
    first->isReady = false;
    first->setOnComplete([](auto&, auto) { calls().emplace_back("own action"); });
    executor->onComplete = [](auto&, auto) { calls().emplace_back("executor action"); };
    const auto second = MakeStep("b");
    // Lets b execute in the tick that starts it, which is why two ticks yield one start and two
    // executes.
    second->immediateUpdateAfterStart = true;
    second->setAlwaysReturnRunning(true);
    executor->AppendAutoCommand(first);
    executor->AppendAutoCommand(second);
    EXPECT_THAT(calls(), IsEmpty());

    Tick(2);
    // The first tick gives the start, the second all the rest. The command's own action comes
    // before the executor's, and recycling comes last, so both actions still see an intact
    // command.
    EXPECT_THAT(TakeCalls(), ElementsAre("a start", "a execute", "a end", "a Success", "own action", "executor action",
                                         "a recycle"));
    EXPECT_EQ(executor->runningCommand(), second);
    Tick(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("b start", "b execute", "b execute"));
    // The pool gives back the very object that was recycled, so a reference kept past the ending
    // may point at a command in its next use.
    EXPECT_EQ(PmrCommandPool::Get<Step>(), first);
}

TEST_F(Commands, OnlyAWillingCommandOfEnoughPriorityInterrupts)
{
    // Weak is willing but has priority -1, unwilling has the priority but refuses, and equal has
    // both. Equal therefore displaces a, while the other two stay queued.
    const auto weak = MakeStep("weak", true);
    weak->setPriority(-1);
    for (const auto& step : {MakeStep("a"), weak, MakeStep("unwilling"), MakeStep("equal", true)})
    {
        executor->AppendAutoCommand(step);
    }
    // No tick has run, yet a gets its stop, ending and recycling: becoming the running command is
    // enough, without a start.
    EXPECT_THAT(TakeCalls(), ElementsAre("a stop by equal", "a Interrupt", "a recycle"));

    executor->OnDespawn();
    // Queued commands are merely recycled, since they never ran. The running one is stopped after
    // them and ends with Stop rather than Interrupt.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("weak recycle", "unwilling recycle", "equal stop", "equal Stop", "equal recycle"));
}

TEST_F(Commands, AWaitingInputHoldsBackBothQueuesUntilItTimesOut)
{
    const auto input = MakeStep("input");
    input->isReady = false;
    input->setTimeout(0.5f);
    // Timing out is not an ending, so the completion action must not run.
    input->setOnComplete([](auto&, auto) { ADD_FAILURE(); });
    const auto automatic = MakeStep("auto");
    executor->AppendAutoCommand(MakeStep("a"));
    executor->AppendAutoCommand(automatic);
    executor->AppendInputCommand(input);

    // The first tick starts a and the second ends it. The input, aged 0.4 by then, is still
    // unready and blocks the automatic queue, so nothing runs.
    Tick(2);
    EXPECT_FALSE(executor->runningCommand());
    TakeCalls();
    Tick();
    EXPECT_THAT(calls(), ElementsAre("input recycle"));
    // The third tick drops the input and installs the next automatic command at once, without
    // losing a tick.
    EXPECT_EQ(executor->runningCommand(), automatic);
    // Recycling has put the fields back to their defaults, with -1 as the timeout.
    EXPECT_FALSE(input->onComplete());
    EXPECT_EQ(input->timeout(), -1.0f);
    EXPECT_EQ(input->context(), "");
}

TEST_F(Commands, AWalkTakesOverFromAnEqualCommandWhereAFunctionWaits)
{
    std::vector<std::string> running;
    executor->onSetRunningCommand = [&](const Ref<IPmrCommand>& command) {
        running.push_back(command->GetType().name());
    };
    std::vector<std::pair<std::string, PmrRunningState>> endings;
    executor->onComplete = [&](const Ref<IPmrCommand>& command, PmrRunningState state) {
        endings.emplace_back(command->GetType().name(), state);
    };
    // All have priority 0 but the last walk. The second function waits behind the first, the equal
    // walk interrupts it, and the walk of priority -1 has to queue.
    AppendFinishing<PmrCommandFunction>(*executor, 0);
    const auto queuedFunction = AppendFinishing<PmrCommandFunction>(*executor, 0);
    AppendFinishing<PmrCommandWalk>(*executor, 0);
    AppendFinishing<PmrCommandWalk>(*executor, -1);
    EXPECT_THAT(running, ElementsAre("PmrCommandFunction", "PmrCommandWalk"));
    EXPECT_THAT(endings, ElementsAre(std::pair{"PmrCommandFunction", Interrupt}));

    Tick(2);
    EXPECT_THAT(endings, ElementsAre(std::pair{"PmrCommandFunction", Interrupt}, std::pair{"PmrCommandWalk", Success}));
    // The queued function comes before the weaker walk.
    EXPECT_EQ(executor->runningCommand(), queuedFunction);
}

TEST_F(Commands, ACommandAppendedOnCompletionIsNotOverwrittenByTheQueue)
{
    const auto first = MakeStep("a");
    // The action runs while the executor is choosing its next command, with one already queued.
    // Neither may be lost, and the order between them is left open.
    first->setOnComplete([&](auto&, auto) { executor->AppendAutoCommand(MakeStep("follow-up")); });
    executor->AppendAutoCommand(first);
    executor->AppendAutoCommand(MakeStep("queued"));
    // Three commands at two ticks each.
    Tick(6);
    EXPECT_THAT(calls(), testing::IsSupersetOf({"follow-up Success", "queued Success"}));
}

TEST_F(Commands, ACommandAppendedDuringAnInterruptionWaits)
{
    const auto first = MakeStep("a");
    // The follow-up is willing to interrupt, but it arrives while b is taking over from a. It has
    // to wait its turn, so that b still ends with Success.
    first->setOnComplete([&](auto&, auto) { executor->AppendAutoCommand(MakeStep("follow-up", true)); });
    executor->AppendAutoCommand(first);
    executor->AppendAutoCommand(MakeStep("b", true));
    Tick(4);
    EXPECT_THAT(calls(), testing::IsSupersetOf({"b Success", "follow-up Success"}));
}

TEST_F(Commands, ADespawnDuringAnInterruptionStopsTheCommandThatInterrupts)
{
    const auto first = MakeStep("a");
    first->setOnComplete([&](auto&, auto) { executor->OnDespawn(); });
    executor->AppendAutoCommand(first);
    executor->AppendAutoCommand(MakeStep("b", true));
    Tick(2);
    // The despawn is requested inside a's completion, but b is stopped after a has been recycled.
    // Without that, b would be installed on an executor that has already despawned.
    EXPECT_THAT(TakeCalls(), ElementsAre("a stop by b", "a Interrupt", "a recycle", "b stop", "b Stop", "b recycle"));
    EXPECT_FALSE(executor->runningCommand());
}

TEST_F(Commands, ACommandStoppedInItsOwnTickCompletesOnceEvenIfItIsReusedAtOnce)
{
    std::vector<PmrRunningState> endings;
    executor->onComplete = [&](auto&, PmrRunningState state) { endings.push_back(state); };
    const auto command = PmrCommandPool::Get<PmrCommandFunction>();
    command->updateFunc = [&](auto&, float, float) {
        executor->StopRunning(true);
        // The stopped command is back in the pool by now, so this call gets the same object, as
        // the last check shows.
        executor->AppendAutoCommand(PmrCommandPool::Get<PmrCommandFunction>());
        // This result belongs to the run that was stopped. Applying it would complete the reused
        // command, so Stop must remain the only ending.
        return Success;
    };
    executor->AppendAutoCommand(command);
    Tick(2);
    EXPECT_THAT(endings, ElementsAre(Stop));
    EXPECT_EQ(executor->runningCommand(), command);
}

TEST_F(Commands, ASteadyStreamOfCommandsDoesNotAllocate)
{
    const auto runThree = [&] {
        for (int count = 0; count < 3; ++count)
        {
            const auto command = PmrCommandPool::Get<PmrCommandFunction>();
            command->updateFunc = [](const Ref<IPmrCommand>&, float, float) { return Success; };
            executor->AppendInputCommand(command);
        }
        Tick(6);
    };
    // The first round fills the pool and grows the containers; the counter is created after it and
    // sees just the steady state.
    runThree();
    const TestSupport::AllocationCounter allocations;
    runThree();
    EXPECT_EQ(allocations.count(), 0u);
}

TEST(SingleCommand, EveryCommandThatIsReplacedGetsItsEnding)
{
    const auto executor = New<PmrCommandExecutor<Step>>();
    const auto first = MakeStep("a");
    // While c replaces a, the completion of a installs b. B must then be ended by c in turn
    // instead of being silently overwritten.
    first->setOnComplete([&](auto&, auto) { executor->SetRunningCommand(MakeStep("b")); });
    executor->SetRunningCommand(first);
    executor->SetRunningCommand(MakeStep("c"));
    // This executor ends a stopped command with Interrupt, where the queue executor's despawn
    // gives Stop.
    executor->StopCommand();
    EXPECT_THAT(TakeCalls(), ElementsAre("a stop by c", "a Interrupt", "a recycle", "b stop by c", "b Interrupt",
                                         "b recycle", "c stop", "c Interrupt", "c recycle"));

    executor->SetRunningCommand(MakeStep("d"));
    executor->Execute(0.0f, 0.0f);
    executor->Execute(0.0f, 0.0f);
    EXPECT_THAT(TakeCalls(), ElementsAre("d start", "d execute", "d end", "d Success", "d recycle"));
    EXPECT_FALSE(executor->runningCommand());
}

TEST(CommandRules, ATagInTheMaskAnswersFalse)
{
    using enum PmrCommandTag;
    // The order of the two tags matters: (Dead, Resurrection) is refused while (Resurrection,
    // Dead) is allowed.
    const auto rules = New<PmrCommandBaseInterruptMap>();
    EXPECT_FALSE(rules->CanTagInterrupt(Move, Dead));
    EXPECT_TRUE(rules->CanTagInterrupt(Skill, Move));
    EXPECT_FALSE(rules->CanTagInterrupt(Skill, Dead));
    EXPECT_FALSE(rules->CanTagInterrupt(Dead, Resurrection));
    EXPECT_TRUE(rules->CanTagInterrupt(Thaw, Skill));
    EXPECT_TRUE(rules->CanTagInterrupt(Dead, Move));
    EXPECT_TRUE(rules->CanTagInterrupt(Resurrection, Dead));
}

TEST_F(Commands, OnlyTheHeadOfTheInputQueueAges)
{
    const auto running = PmrCommandPool::Get<PmrCommandFunction>();
    // Never finishes, so the inputs stay queued and can leave only by their timeout.
    running->updateFunc = [](auto&, float, float) { return Running; };
    executor->AppendAutoCommand(running);
    for (const char* name : {"first", "second"})
    {
        const auto input = MakeStep(name);
        input->setTimeout(0.5f);
        executor->AppendInputCommand(input);
    }
    Tick(2);
    executor->AppendInputCommand(MakeStep("third"));
    EXPECT_THAT(TakeCalls(), IsEmpty());
    Tick();
    EXPECT_THAT(TakeCalls(), ElementsAre("first recycle"));
    // The second input starts ageing when it becomes the head. It goes after three more ticks
    // (0.6), although it has been queued for six.
    Tick(2);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    Tick();
    EXPECT_THAT(TakeCalls(), ElementsAre("second recycle"));
}

TEST_F(Commands, AHeadThatStopsTheExecutorWhenAskedIsNotStartedAfterwards)
{
    // Stops its executor from within the question whether it can start, then answers yes.
    class Quitter : public Step
    {
    public:
        bool CanExecute() override
        {
            owner->StopRunning(true, true);
            return true;
        }

        // Weak, because the executor's queue holds the command and a strong reference back would
        // form a cycle.
        Weak<PmrCommandQueueInputExecutor> owner;
    };
    const auto blocker = MakeStep("blocker");
    executor->AppendAutoCommand(blocker);
    const auto quitter = PmrCommandPool::Get<Quitter>();
    quitter->SetContext("quitter");
    quitter->owner = executor;
    // Queued behind the blocker, so it is asked when the blocker completes. By the time it answers
    // it has been recycled, and the yes must be ignored.
    executor->AppendAutoCommand(quitter);
    Tick(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("blocker start", "blocker execute", "blocker end", "blocker Success",
                                         "blocker recycle", "quitter recycle"));
    EXPECT_FALSE(executor->runningCommand());
}

} // namespace Palomir
