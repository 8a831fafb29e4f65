/*
 * Follows a runner through whole runs: play, tick, completion, and then replay, a change of tree
 * or a return to the pool. The main concern is calls that come back into the runner from a node's
 * update, a completion callback or a completion hook while it is still at work. A run must then be
 * completed just once, and nothing of it may leak into the next. The last tests cover how shared
 * variables are looked up and how pools reuse and count nodes.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/ParallelAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/SequenceAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Decorator/RepeaterAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/InternalAction/BreakPointException.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/DoAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/QuitAction.h"
#include "AI/BehaviorTree/Tests/TreeFixture.h"
#include "TestSupport/AllocationCounter.h"

namespace Palomir::AI::BehaviorTree
{

namespace
{

using Mode = ActionRunner::ActionRecycleMode;

/// Adds the status of each completed run to the list.
void Record(const Ref<ActionRunner>& runner, std::vector<State>& results, bool onlyOnce = false)
{
    // The callback refers to the caller's list, so the list must outlive the completions it
    // records.
    runner->SetOnComplete([&results](State state) { results.push_back(state); }, onlyOnce);
}

TEST(Runner, CompletesInTheLastTickAndCanPlayAgain)
{
    const auto leaf = Leaf(Success);
    const auto runner = Play(leaf);
    std::vector<State> results;
    Record(runner, results, true);

    EXPECT_EQ(Tick(runner), Success);
    // A finished run is not restarted by ticking; only Play does that.
    EXPECT_EQ(Tick(runner), Inactive);
    runner->Play();
    EXPECT_EQ(Tick(runner), Success);

    // The callback was set for one completion only, so the second run adds nothing, although the
    // leaf below completes twice.
    EXPECT_THAT(results, ElementsAre(Success));
    EXPECT_EQ(std::tuple(leaf->starts, leaf->ends, leaf->completions), std::tuple(2, 2, 2));
}

TEST(Runner, TicksOnlyARunInProgressAndHoldsOnAnOddAnswer)
{
    const auto leaf = Leaf(Running, Success);
    const auto runner = ActionRunner::Alloc();
    runner->SetRootAction(leaf);
    std::vector<State> results;
    Record(runner, results);
    EXPECT_EQ(Tick(runner), Inactive);
    EXPECT_EQ(leaf->updates, 0);

    runner->Play();
    runner->Stop(); // Never ticked, so there is nothing to complete.
    EXPECT_THAT(results, IsEmpty());
    EXPECT_FALSE(runner->isUpdating);

    runner->Play();
    EXPECT_EQ(Tick(runner), Running);
    runner->Play(); // Does not awake the tree again.
    EXPECT_EQ(Tick(runner), Success);
    EXPECT_EQ(leaf->starts, 1);
    EXPECT_THAT(results, ElementsAre(Success));

    const auto odd = Leaf(Inactive, Success);
    runner->SetRootAction(odd);
    runner->Play();
    // Inactive does not count as an end. The run stays open, but later ticks do not update the
    // root again, so the Success next in the leaf's script is never reached.
    EXPECT_EQ(Tick(runner), Inactive);
    EXPECT_EQ(Tick(runner), Inactive);
    EXPECT_EQ(odd->updates, 1);
    EXPECT_TRUE(runner->isUpdating);
}

TEST(Runner, ABreakPointEndsOnlyTheTick)
{
    const LogCapture log;
    const auto leaf = Leaf(Success);
    leaf->onUpdate = [] { throw BreakPointException(); };
    const auto runner = Play(Tree<SequenceAction>(leaf));

    // The exception is neither logged nor turned into a Failure. The run keeps its place, and the
    // next tick updates the same leaf again.
    EXPECT_EQ(Tick(runner), Running);
    leaf->onUpdate = nullptr;
    EXPECT_EQ(Tick(runner), Success);
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST(Runner, AQuitEndsTheRunInItsTickAndDoesNotSpoilTheNext)
{
    const auto quit = Tree<QuitAction>();
    quit->quitRunningState = Failure;
    const auto before = Leaf(Success);
    const auto after = Leaf(Running);
    const auto runner = Play(Tree<ParallelAction>(before, quit, after));

    EXPECT_EQ(Tick(runner), Failure);
    runner->Play();
    EXPECT_EQ(Tick(runner), Failure);
    // The quit takes effect before the parallel reaches its third child. Two completions of the
    // first leaf show that the second run started afresh and was not ended by the quit left over
    // from the first.
    EXPECT_EQ(std::tuple(before->completions, after->starts), std::tuple(2, 0));
}

TEST(Runner, EveryWayOfEndingARunCompletesItFirst)
{
    Publish("named", Tree<IdleAction>());
    // Each entry ends a run in its own way, paired with the state that the callback must receive.
    // The first three cut off a tree that is still Running. The last asks for a quit, whose state
    // is reported, and the Stop after it must not complete the run a second time.
    const std::vector<std::pair<Action<ActionRunner&>, State>> endings{
        {[](ActionRunner& runner) { runner.Stop(); }, Running},
        {[](ActionRunner& runner) { runner.SetRootAction(Leaf(Success)); }, Running},
        {[](ActionRunner& runner) { runner.SetRootAction("named"); }, Running},
        {[](ActionRunner& runner) {
             runner.SetQuit(Failure);
             EXPECT_EQ(runner.OnUpdate(0, 0), Failure);
             runner.Stop();
         },
         Failure},
    };
    for (const auto& [end, expected] : endings)
    {
        const auto leaf = Leaf(Running);
        const auto runner = Play(leaf);
        std::vector<State> results;
        Record(runner, results);
        runner->SetSharedVariable(1, 1);
        // Without this tick there would be nothing to complete, and the callback would not be
        // called.
        Tick(runner);

        end(*runner);
        EXPECT_THAT(results, ElementsAre(expected));
        // A single update also shows that the tick which carries out the quit does not update the
        // leaf.
        EXPECT_EQ(std::tuple(leaf->updates, leaf->completions), std::tuple(1, 1));
        EXPECT_EQ(runner->actionStatus(), Inactive);
        // Values set during a run are dropped with it.
        EXPECT_TRUE(runner->sharedVariables().empty());
    }
}

TEST(Runner, StoppedFromItsOwnTickCompletesOnceAndRunsNoFurtherNode)
{
    const auto stopper = Leaf(Success);
    const auto next = Leaf(Success);
    const auto runner = Play(Tree<SequenceAction>(stopper, next));
    stopper->onUpdate = [&] { runner->Stop(); };
    std::vector<State> results;
    Record(runner, results);

    // The tick returns the leaf's own answer, while the callback has already been given Running,
    // the state at the moment of the Stop. The leaf's Success must not lead the sequence on to its
    // next child.
    EXPECT_EQ(Tick(runner), Success);
    EXPECT_THAT(results, ElementsAre(Running));
    EXPECT_EQ(next->starts, 0);
}

TEST(Runner, ANodeCanSwitchItsRunnerToAnotherTree)
{
    const LogCapture log;
    const auto runner = ActionRunner::Alloc();
    const auto switchTree = [&] {
        // The old tree is given up while one of its nodes is still being updated. Its nodes must
        // not reach the builder on the next line, or the new tree would be made from nodes still
        // in use.
        runner->RecycleRootAction();
        runner->SetRootAction(Builder().Sequence().Log("first").Log("second").End().Build());
        runner->Play();
    };
    const auto old = Builder().Sequence().Do(switchTree).Log("old").End().Build();
    runner->SetRootAction(old);
    runner->Play();

    // The tick that switches trees answers Running, and the new tree does its work in the tick
    // after it.
    EXPECT_THAT(RunToEnd(runner), ElementsAre(Running, Success));
    EXPECT_THAT(log.messages(), ElementsAre("first", "second"));
    // Getting the old sequence here shows both that it was pooled in the end and that the new tree
    // did not take it.
    EXPECT_EQ(ActionPool::Instance()->Alloc<SequenceAction>(), old);
}

TEST(Runner, ACompletionCallbackMayPlayTheTreeAgain)
{
    const auto first = Leaf(Success);
    const auto runner = Play(Tree<SequenceAction>(first, Leaf(Success)));
    int runs = 0;
    runner->SetOnComplete(
        [&](State) {
            if (++runs < 3)
            {
                runner->Play();
            }
        },
        false);

    // A run restarted by its own completion makes that tick answer Running instead of Success.
    // Only the third completion, which does not play again, lets the final state through.
    EXPECT_THAT(RunToEnd(runner), ElementsAre(Running, Running, Success));
    EXPECT_EQ(std::tuple(runs, first->starts, first->completions), std::tuple(3, 3, 3));
}

/// A leaf that succeeds at once, raises from `OnEnd` while `raisesOnEnd` is set, and calls `onComplete` when its run
/// is over.
class Ending : public TaskAction
{
public:
    void OnEnd() override
    {
        if (raisesOnEnd)
        {
            throw InvalidOperationError("Ending");
        }
    }

    bool raisesOnEnd = false;
    int completions = 0;
    Action<> onComplete;

protected:
    void OnActionRunnerComplete() override
    {
        ++completions;
        onComplete.InvokeIfSet();
    }

    State OnUpdate() override { return Success; }
};

TEST(Runner, ACompletionThatRaisesLeavesNothingOfItsRunToTheNext)
{
    const auto root = New<Ending>();
    root->raisesOnEnd = true;
    const auto runner = Play(root);
    std::vector<State> results;
    Record(runner, results);
    // The error from the end hook passes through the tick to the caller, before the completion
    // hook or the callback has run.
    EXPECT_THROW(Tick(runner), InvalidOperationError);

    root->raisesOnEnd = false;
    runner->Play();
    EXPECT_EQ(Tick(runner), Success);
    // One completion and one result belong to the second run; the run that raised is not completed
    // late.
    EXPECT_EQ(root->completions, 1);
    EXPECT_THAT(results, ElementsAre(Success));
}

TEST(Runner, ANodeThatPlaysTheTreeAgainWhenItsRunIsOverLeavesTheOthersBound)
{
    // The repeater comes later in the started list, and would otherwise lose its shared count to the old run's end.
    const auto first = New<Ending>();
    const auto repeater = Tree<RepeaterAction>(Leaf(Success));
    repeater->count.SetSharedValue(4, 2);
    repeater->repeatForever = false;
    const auto runner = Play(Tree<SequenceAction>(first, repeater));
    first->onComplete = [&] {
        // Replays once only, as otherwise each completion would start another run.
        if (first->completions == 1)
        {
            runner->Play();
        }
    };

    const LogCapture log;
    // The repeater needs two ticks per run. Tick 1 is Running, tick 2 ends the first run but is
    // replayed and so answers Running, and ticks 3 and 4 are the second run. A lost count would
    // change this length.
    EXPECT_THAT(RunToEnd(runner), ElementsAre(Running, Running, Running, Success));
    EXPECT_THAT(log.messages(), IsEmpty());
}

TEST(Runner, GivenTheTreeItHasItResetsItWithoutPoolingIt)
{
    // Pooled, the nodes would also be handed to the next tree that is built, while this runner still runs them.
    for (const bool fromItsOwnTick : {false, true})
    {
        SCOPED_TRACE(fromItsOwnTick);
        const auto first = Leaf(Success);
        const auto wait = Leaf(Running);
        const auto root = Tree<SequenceAction>(first, wait);
        const auto runner = Play(root);
        const auto restart = [runner] {
            runner->SetRootAction(runner->rootAction());
            runner->Play();
        };
        if (fromItsOwnTick)
        {
            first->onUpdate = [&] {
                // Restarts on the first update only; the second run passes through the same leaf.
                if (first->updates == 1)
                {
                    restart();
                }
            };
        }
        Tick(runner);
        if (!fromItsOwnTick)
        {
            restart();
        }

        // A pooled root would be the next sequence handed out.
        EXPECT_NE(Tree<SequenceAction>(), root);
        EXPECT_EQ(runner->rootAction(), root);
        EXPECT_EQ(Tick(runner), Running);
        // The restart completes the first run, and the second is still held by the endless leaf.
        EXPECT_EQ(std::tuple(first->starts, first->completions), std::tuple(2, 1));
    }
}

TEST(Runner, LetsGoOfItsRootByTheRecycleMode)
{
    struct Case
    {
        Mode mode;
        bool canRecycle;
        // The expected outcome after recycling the runner: whether the root has lost its link to
        // the runner, and in which pool, if any, it can be found.
        bool isReset, isInNodePool, isInTreePool;
    };
    for (const Case& c :
         {Case{Mode::None, true, false, false, false}, Case{Mode::RecycleAction, true, true, true, false},
          Case{Mode::RecycleActionTree, true, true, false, true}, Case{Mode::ResetAction, true, true, false, false},
          Case{Mode::RecycleAction, false, true, false, false}})
    {
        SCOPED_TRACE(ToText(c.mode));
        const auto root = Builder().Sequence().End().Build("tree");
        root->setCanRecycleByActionRunner(c.canRecycle);
        const auto runner = Play(root);
        EXPECT_EQ(runner->rootActionRecycleMode, Mode::RecycleAction); // Whatever the pooled runner had last.
        runner->rootActionRecycleMode = c.mode;
        runner->Recycle();

        EXPECT_FALSE(runner->rootAction());
        EXPECT_EQ(!root->currentActionRunner(), c.isReset);
        EXPECT_EQ(Tree<SequenceAction>() == root, c.isInNodePool);
        EXPECT_EQ(PmrBehaviorTree::actionGroupPool()->GetCachedRootAction("tree") == root, c.isInTreePool);
    }
}

TEST(Runner, AWarmTreeIsBuiltRunAndRecycledWithoutAllocating)
{
    const auto cycle = [] {
        // A wait of -1 is already over at time 0, so the whole tree succeeds in one tick. A wait
        // of 0 would need two.
        const auto runner = Play(Builder().Parallel().LOOP(1).Do([] {}).END().Wait(-1).End().Build());
        EXPECT_EQ(Tick(runner), Success);
        runner->Recycle();
    };
    // These runs fill the pools and let the containers grow, so that only the cost of a warm cycle
    // is counted.
    cycle();
    cycle();

    const AllocationCounter allocations;
    cycle();
    EXPECT_EQ(allocations.count(), 0u);
}

TEST(SharedVariables, FallBackFromTheRunToTheFileToTheLocalValue)
{
    Publish("tree", Tree<IdleAction>(), {{1, 10}, {2, 20}});
    const auto runner = ActionRunner::Alloc();
    runner->SetRootAction("tree");
    // Makes a new variable for each call, with -1 as its local value, so a value written through
    // one and read through another must have been kept by the runner.
    const auto bound = [&](int id) {
        SharedInt variable;
        variable.SetSharedValue(id, -1);
        variable.Bind(runner);
        return variable;
    };

    bound(1).setSharedValue(7);
    // An id of 0 is not shared: the write stays in that one variable, and a new one still reads
    // -1.
    bound(0).setSharedValue(8);
    EXPECT_EQ(bound(1).ToString(), "7");
    EXPECT_EQ(bound(2).sharedValue(), 20);
    EXPECT_EQ(bound(3).sharedValue(), -1);
    EXPECT_EQ(bound(0).sharedValue(), -1);

    EXPECT_EQ(runner->sharedVariables().size(), 1u);
    EXPECT_EQ(runner->GetSharedVariable<int>(2), 20);
    EXPECT_EQ(runner->GetSharedVariable<int>(3), 0);
    // The typed reads above can add to the run's own values: the size goes from 1 to 2, although
    // reading through bound variables had left it at 1. An id found nowhere reads as 0.
    EXPECT_EQ(runner->sharedVariables().size(), 2u);
    // The stored value is an int, and a read as float raises instead of converting.
    EXPECT_THROW(runner->GetSharedVariable<float>(1), CastError);
}

TEST(NodePool, ReusesNodesAndCountsThem)
{
    const auto pool = ActionPool::Instance();
    const auto node = pool->Alloc(ActionCreator::DoAction);
    const auto other = pool->Alloc<DoAction>();
    node->Recycle();
    // An unknown id raises and leaves no entry in the summary below.
    EXPECT_THROW(pool->Alloc(12345), KeyError);

    std::string summary;
    pool->GetSummary(summary);
    // Two nodes were made and one was returned, which gives 1 pooled, 1 alive and 2 in total.
    EXPECT_EQ(summary, Format("ActionPool : \n\t{0} : \n\t\tpoolCount : 1, aliveCount : 1, totalCount : 2\n",
                              ActionCreator::DoAction));
    EXPECT_EQ(pool->Alloc<DoAction>(), node);
    // Reuse keeps a node's guid: a new one would have come after the other node's.
    EXPECT_EQ(other->guid, node->guid + 1);
}

} // namespace

} // namespace Palomir::AI::BehaviorTree
