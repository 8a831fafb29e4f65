/*
 * Runs small trees of scripted leaves and compares the root's answer at each tick with an expected
 * list. A leaf made by Leaf gives its listed states one per update and then repeats the last,
 * while counting the hooks called on it. The table tests cover what composites, decorators and
 * waits answer; the others look at those counters, at hooks, errors, resetting and pooling. Time
 * advances only by the step passed to the tick helpers, so results in seconds can be worked out
 * from the number of ticks.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/ConditionalSequenceAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/ParallelAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/SelectorAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/TimeSequenceAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Decorator/RepeaterAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Decorator/ReturnFailureAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/DoAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/LogAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/WaitAction.h"
#include "AI/BehaviorTree/Tests/TreeFixture.h"

namespace Palomir::AI::BehaviorTree
{

namespace
{

// A tree and the root's answers in tick order. The last one is the final state, unless the tree is
// still running when the tick limit is reached.
struct Case
{
    Ref<BehaviorTreeAction> root;
    std::vector<State> answers;
};

void ExpectAnswers(const std::vector<Case>& cases)
{
    for (int index = 0; index < CountOf(cases); ++index)
    {
        SCOPED_TRACE(Format("case {0}: {1}", index, cases[index].root));
        // At most five ticks are made, a quarter of a second apart. The first counts as time 0, so
        // the fifth is at 1.0.
        EXPECT_EQ(RunToEnd(Play(cases[index].root), 0.25f, 5), cases[index].answers);
    }
}

Ref<RepeaterAction> Repeat(int count, bool endOnFailure, const Ref<BehaviorTreeAction>& child)
{
    const auto repeater = Tree<RepeaterAction>(child);
    repeater->count = count;
    // A negative count asks for endless repetition.
    repeater->repeatForever = count < 0;
    repeater->endOnFailure = endOnFailure;
    return repeater;
}

// Gives the children their windows in order: x is the start and y the end, in seconds. An end of 0
// sets no limit, so the child runs until it finishes by itself.
template <class... Children>
Ref<TimeSequenceAction> Timed(std::vector<Vector3> windows, const Children&... children)
{
    const auto sequence = Tree<TimeSequenceAction>(children...);
    sequence->actionTime = std::move(windows);
    return sequence;
}

// Its length must match the tick limit in ExpectAnswers.
const std::vector<State> k_RunsForEver(5, Running);

TEST(Composites, AddUpTheirChildrensAnswers)
{
    // With no children a sequence or selector fails and a plain parallel succeeds, while
    // ParallelCompleteAction waits for ever, as no child can complete. A selector passes over
    // Inactive as it does over Failure. The two breaking parallels stop at the first child with
    // the state they are named for; if none gives it, both answer Success, even when all the
    // children of ParallelSuccessBreakAction have failed.
    ExpectAnswers({
        {Tree<SequenceAction>(), {Failure}},
        {Tree<SequenceAction>(Leaf(Success), Leaf(Running, Success)), {Running, Success}},
        {Tree<SequenceAction>(Leaf(Failure), Leaf(Running)), {Failure}},
        {Tree<SequenceAction>(Leaf(SelfWaiting), Leaf(Success)), {SelfWaiting}},
        {Tree<AlwaysSuccessSequenceAction>(), {Success}},
        {Tree<AlwaysSuccessSequenceAction>(Leaf(Running, Failure)), {Running, Success}},
        {Tree<SelectorAction>(), {Failure}},
        {Tree<SelectorAction>(Leaf(Failure), Leaf(Inactive), Leaf(Running, Success)), {Running, Success}},
        {Tree<SelectorAction>(Leaf(Running, Failure), Leaf(Failure)), {Running, Failure}},
        {Tree<ParallelAction>(), {Success}},
        {Tree<ParallelAction>(Leaf(Failure), Leaf(Running, Success)), {Running, Failure}},
        {Tree<ParallelCompleteAction>(), k_RunsForEver},
        {Tree<ParallelCompleteAction>(Leaf(Running), Leaf(Running, Success), Leaf(Running, Failure)),
         {Running, Success}},
        {Tree<ParallelSuccessBreakAction>(Leaf(Running), Leaf(Running, Success)), {Running, Success}},
        {Tree<ParallelSuccessBreakAction>(Leaf(Failure), Leaf(Running, Failure)), {Running, Success}},
        {Tree<ParallelFailureBreakAction>(Leaf(Running), Leaf(Running, Failure)), {Running, Failure}},
        {Tree<ParallelFailureBreakAction>(Leaf(Success), Leaf(Running, Success)), {Running, Success}},
    });
}

TEST(Composites, EndEachFinishedChildOnceAndLeaveRunningOnesToTheRunner)
{
    const auto quick = Leaf(Success);
    const auto endless = Leaf(Running);
    RunToEnd(Play(Tree<ParallelFailureBreakAction>(quick, endless, Leaf(Running, Running, Failure))));

    // The finished child is neither updated nor ended again while the parallel waits for the third
    // leaf. The endless child is cut off by the failure: it gets no end call, only the completion
    // that the runner gives when the run is over.
    EXPECT_EQ(std::tuple(quick->updates, quick->ends, quick->completions), std::tuple(1, 1, 1));
    EXPECT_EQ(std::tuple(endless->updates, endless->ends, endless->completions), std::tuple(3, 0, 1));
}

TEST(Composites, KeepTheirPlaceWhenAChildPausesTheRunner)
{
    // The first leaf's answer is chosen so that the composite would go on to its second child. A
    // selector needs Failure for that, since Success would end it.
    const std::vector<std::pair<Ref<ParentAction>, State>> cases{
        {Tree<SequenceAction>(), Success}, {Tree<SelectorAction>(), Failure}, {Tree<ParallelAction>(), Success}};
    for (const auto& [root, firstAnswer] : cases)
    {
        SCOPED_TRACE(root->ToString());
        const auto first = Leaf(firstAnswer);
        const auto second = Leaf(Success);
        root->Append(first);
        root->Append(Tree<SequenceAction>(second));
        const auto runner = Play(root);
        first->onUpdate = [&] { runner->Pause(true); };

        // The pause is set from inside the first leaf's update. The composite has to keep that
        // leaf's answer but not start the next child, however many ticks follow.
        EXPECT_EQ(Tick(runner), Running);
        EXPECT_EQ(Tick(runner), Running);
        EXPECT_EQ(second->starts, 0);

        runner->Pause(false);
        EXPECT_EQ(Tick(runner), Success);
        // After the pause the first leaf is not asked again; one update and one end cover the
        // whole run.
        EXPECT_EQ(std::tuple(first->updates, first->ends, second->updates), std::tuple(1, 1, 1));
    }
}

TEST(Decorators, ReshapeTheirChildsAnswers)
{
    // A repeater plays its child once per tick, so a count of 3 gives two Running answers and then
    // the child's last answer. With endOnFailure the first failure ends it early: a leaf scripted
    // as Success, Failure goes on with its script when restarted and stops the endless repeater at
    // tick 2.
    ExpectAnswers({
        {Repeat(3, true, Leaf(Success)), {Running, Running, Success}},
        {Repeat(0, true, Leaf(Success)), {Success}},
        {Repeat(3, false, Leaf(Failure)), {Running, Running, Failure}},
        {Repeat(-1, true, Leaf(Success, Failure)), {Running, Failure}},
        {Repeat(-1, false, Leaf(Failure)), k_RunsForEver},
        {Tree<ReturnFailureAction>(Leaf(Running, Success)), {Running, Failure}},
        {Tree<ReturnFailureAction>(Leaf(Running, Failure)), {Running, Failure}},
    });
}

TEST(Nodes, ARepeatedNodeStartsEachTimeButCompletesOnce)
{
    const auto leaf = Leaf(Success);
    RunToEnd(Play(Repeat(3, true, leaf)));

    // Repetition restarts the leaf without calling its end hook. Completion belongs to the run,
    // not to the repetition, so it comes once.
    EXPECT_EQ(std::tuple(leaf->starts, leaf->executeCount, leaf->ends, leaf->completions), std::tuple(3, 3, 0, 1));
}

/// Counts the hooks that most nodes leave alone.
class Hooked : public TaskAction
{
public:
    std::vector<int> counts() const { return {binds, awakes, unbinds, completions}; }

protected:
    void BindSharedVariables() override { ++binds; }
    void OnAwake() override { ++awakes; }
    void UnBindSharedVariables() override { ++unbinds; }
    void OnActionRunnerComplete() override { ++completions; }
    State OnUpdate() override { return Success; }

private:
    int binds = 0;
    int awakes = 0;
    int unbinds = 0;
    int completions = 0;
};

/// Overrides nothing itself, but its base does.
class HookedToo : public Hooked
{
};

TEST(Nodes, HooksThatAClassOverridesRunInEveryRun)
{
    const auto first = New<Hooked>();
    const auto inherited = New<HookedToo>();
    const auto runner = Play(Tree<SequenceAction>(Leaf(Success), first, Leaf(Success), inherited));
    constexpr int k_Runs = 3;
    for (int run = 0; run < k_Runs; ++run)
    {
        // The tree is already playing on the first pass, and playing it again before a tick must
        // not awake it twice. The expected counts of exactly 3 depend on that.
        runner->Play();
        EXPECT_EQ(Tick(runner), Success);
    }

    EXPECT_EQ(first->counts(), std::vector<int>(4, k_Runs));
    // The hooks must also be found when a base class overrides them and the class itself does not.
    EXPECT_EQ(inherited->counts(), std::vector<int>(4, k_Runs));
}

TEST(Nodes, IncompleteOnesFailTheRunWithALoggedError)
{
    const std::vector<std::pair<Ref<BehaviorTreeAction>, std::string>> cases{
        {Tree<ParentAction>(), "NotImplementedError"},    {Tree<RepeaterAction>(), "RangeError"},
        {Tree<TimeSequenceAction>(), "RangeError"},       {Tree<ConditionalSequenceAction>(), "NullReferenceError"},
        {Tree<DoFunctionAction>(), "NullReferenceError"},
    };
    for (const auto& [root, error] : cases)
    {
        const LogCapture log;
        // The error does not leave the tick: it is logged and the run answers Failure.
        EXPECT_EQ(Tick(Play(root)), Failure);
        EXPECT_THAT(log.errors(), ElementsAre(HasSubstr(error)));
    }
    // Outside a run there is nothing to catch the error, so it reaches the caller.
    EXPECT_THROW(Leaf(Success)->DOUpdate(), InvalidOperationError);
}

TEST(Nodes, ResetKeepsAParentsConditionAndRecyclingDropsIt)
{
    const auto root = Builder().ConditionalSequence([] { return true; }).Do([] {}).End().Build();
    const auto leaf = root->childActions()->front().Cast<DoAction>();

    root->OnReset();
    // A reset clears the leaf's action but leaves the parent its condition, so the two are not
    // symmetrical.
    EXPECT_FALSE(leaf->onAction());
    EXPECT_TRUE(root.Cast<ConditionalSequenceAction>()->condtionFunc);

    root->setRecyclable(false);
    EXPECT_THROW(root->Recycle(), NotImplementedError);
    // Works even though Recycle has just refused the same node. It also empties the child list and
    // returns the children to the pool, which is why the leaf was fetched beforehand.
    root->ResetAndRecycle();
    EXPECT_FALSE(root.Cast<ConditionalSequenceAction>()->condtionFunc);
    EXPECT_THAT(*root->childActions(), IsEmpty());
    EXPECT_EQ(ActionPool::Instance()->Alloc<DoAction>(), leaf);
}

TEST(TimeSequence, RunsEachChildInItsWindow)
{
    const auto cut = Leaf(Running);
    const auto late = Leaf(Success);
    const auto answers = RunToEnd(Play(Timed({{0, 0.5f, 0}, {1.5f, 0, 0}}, cut, late)));

    // Ticks come every quarter second: cut at 0.5, begun at 1.5, finished at 1.75, and done one tick later.
    EXPECT_EQ(answers.size(), 9u);
    EXPECT_EQ(answers.back(), Success);
    // The window closes on cut, so it gets a timeline end and no ordinary end. The other leaf
    // finishes by itself and gets the reverse.
    EXPECT_EQ(std::tuple(cut->updates, cut->timelineStarts, cut->timelineEnds, cut->ends), std::tuple(3, 1, 1, 0));
    EXPECT_EQ(std::tuple(late->timelineStarts, late->timelineEnds, late->ends), std::tuple(1, 0, 1));
}

TEST(TimeSequence, WaitsForALateFirstChildAndFailsWithoutChildren)
{
    ExpectAnswers({
        {Timed({{0.5f, 0, 0}}, Leaf(Failure)), {Running, Running, Running, Failure}},
        {Timed({{0, 0, 0}}), {Failure}},
    });
}

TEST(Waits, EndStrictlyAfterTheirTime)
{
    const auto random = Tree<WaitAction>();
    random->randomWait = true;
    random->randomWaitMin = 0.3f;
    // Any time drawn between 0.3 and 0.4 falls between the ticks at 0.25 and 0.5, so the answers
    // are the same whatever the random value.
    random->randomWaitMax = 0.4f;
    ExpectAnswers({
        {Builder().Sequence().Wait(0.5f).End().Build(), {Running, Running, Running, Success}},
        {Builder().Sequence().Wait(0).End().Build(), {Running, Success}},
        {random, {Running, Running, Success}},
    });

    const auto runner = Play(Tree<WaitNextFrameAction>());
    EXPECT_EQ(Tick(runner), Running);
    EXPECT_THAT(RunToEnd(runner), ElementsAre(Running, Success));
}

TEST(Waits, WaitUntilAsksOncePerInterval)
{
    int asked = 0;
    // An interval of 0.6 is first exceeded after three steps of 0.25, so the condition is asked at
    // ticks 4, 7 and 10 and holds at the last.
    const auto root = Builder().Sequence().WaitUntil(0.6f, [&] { return ++asked == 3; }).End().Build();

    EXPECT_EQ(RunToEnd(Play(root)).size(), 10u); // Asked at every third tick after the first.
    EXPECT_EQ(asked, 3);
}

TEST(Leaves, LogWritesItsSharedTextWithTheTime)
{
    const LogCapture log;
    const auto node = Tree<LogAction>();
    node->text.SetSharedValue(1, "fallback");
    node->logTime = true;
    node->logError = true;
    const auto runner = Play(node);
    runner->SetSharedVariable(1, "hello");
    StepFrame(1.5f);

    EXPECT_EQ(Tick(runner), Success);
    // The runner's value for variable 1 wins over the node's local "fallback". The prefix is the
    // time after the single frame of 1.5 seconds.
    EXPECT_THAT(log.errors(), ElementsAre("1.5: hello"));
}

} // namespace

} // namespace Palomir::AI::BehaviorTree
