/*
 * Builds small trees with the fluent builder, runs them and checks the log and the state that they
 * leave. Trace folds both into one string, so "bSuccess" means that b was logged and the tree
 * succeeded. Separate Builder() calls go on with the same unfinished tree until Build or Clear, so
 * a test that leaves nodes behind has to clear them.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Decorator/RepeaterAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/WaitAction.h"
#include "AI/BehaviorTree/Tests/TreeFixture.h"
#include "Base/Text/Strings.h"
#include "Core/Runtime/Commands/IPmrEasyTask.h"

namespace Palomir::AI::BehaviorTree
{

namespace
{

/// The log of one run, then its result.
std::string Trace(ActionRunnerBuilder& builder)
{
    const LogCapture log;
    const State result = RunToEnd(Play(builder.Build())).back();
    return Join("", log.messages()) + ToText(result);
}

constexpr auto yes = [] { return true; };
constexpr auto no = [] { return false; };

TEST(Builder, IfRunsTheFirstBranchThatHolds)
{
    EXPECT_EQ(Trace(Builder().IF(no).Log("a").ELSEIF(yes).Log("b").ELSE().Log("c").END()), "bSuccess");
    EXPECT_EQ(Trace(Builder().IF(no).Log("a").END()), "Failure");
    EXPECT_EQ(Trace(Builder().IF(no).ELSE().END()), "Success");
    EXPECT_EQ(Trace(Builder().IF(no).ELSE(false).END()), "Failure");
    // The chosen branch fails after its log, yet the IF succeeds and ELSE stays out. With false,
    // as in the next line, the failure counts and ELSE runs as well.
    EXPECT_EQ(Trace(Builder().IF(yes).Log("a").Condition(no).ELSE().Log("c").END()), "aSuccess");
    EXPECT_EQ(Trace(Builder().IF(yes, false).Log("a").Condition(no).ELSE().Log("c").END()), "acSuccess");
}

TEST(Builder, LoopsRepeatTheirBodies)
{
    int asked = 0;
    const auto twice = [&](const Ref<Object>&) { return ++asked <= 2; };
    const auto logBoth = [](ActionRunnerBuilder& builder, int a, const char* b) { builder.LogFormat("{0}{1}", a, b); };

    EXPECT_EQ(Trace(Builder().LOOP(3).Log("a").END()), "aaaSuccess");
    EXPECT_EQ(Trace(Builder().LOOP(3).Log("a").Condition(no).END()), "aFailure");
    // The condition holds for two asks, so the body runs twice and the third ask ends the loop
    // with Failure. The trailing arguments go to logBoth each time.
    EXPECT_EQ(Trace(Builder().WHILE(twice, logBoth, 1, "x")), "1x1xFailure");
    // LOOP(-1) does not end by itself: the sibling sequence quits the tree after its wait, when a
    // has been logged three times.
    EXPECT_EQ(Trace(Builder().Parallel().LOOP(-1).Log("a").END().Sequence().Wait(0.3f).Quit().End().End()),
              "aaaSuccess");
}

TEST(Builder, ContextLeavesGetTheRunnersContext)
{
    const auto context = New<Object>();
    int seen = 0;
    // The comparison with 0 always holds; it is there so that a matching call is counted within
    // the expression.
    const auto isContext = [&](const Ref<Object>& given) { return given == context && ++seen > 0; };
    const auto runner = Play(Builder()
                                 .ConditionalSequence(isContext, false)
                                 .Condition(isContext)
                                 .Do([&](const Ref<Object>& given) { isContext(given); })
                                 .Update([&](const Ref<Object>& given) { return isContext(given) ? Success : Failure; })
                                 .WaitUntil(0, isContext)
                                 .End()
                                 .Build());
    // Set after Play but before the first tick, which is early enough for the leaves.
    runner->SetContext(context);

    EXPECT_THAT(RunToEnd(runner), ElementsAre(Running, Success));
    EXPECT_EQ(seen, 5);
}

TEST(Builder, KeepsAnEasyTaskAliveWhileItRuns)
{
    struct TwoSteps : IPmrEasyTask
    {
        std::string debugName() const override { return "two steps"; }
        void setDebugName(std::string) override {}
        State Update() override { return ++steps < 2 ? Running : Success; }

        int steps = 0;
    };
    // After this statement only the tree still refers to the task, which needs a second Update to
    // succeed.
    const auto root = Builder().Sequence().Update(New<TwoSteps>()).End().Build();

    EXPECT_THAT(RunToEnd(Play(root)), ElementsAre(Running, Success));
}

TEST(Builder, PooledNodesLoseTheirOldSettings)
{
    const auto wait = Tree<WaitAction>();
    wait->randomWait = true;
    wait->randomWaitMin = wait->randomWaitMax = 100;
    const auto repeater = Tree<RepeaterAction>(wait);
    repeater->endOnFailure = false;
    repeater->count.SetSharedValue(5, 9);
    repeater->name = "old";
    // Returns the child to the pool along with its parent, so the chain below picks both up again.
    repeater->Recycle();

    // Left unbuilt, so that the name can be checked before Trace builds and runs the tree.
    Builder().LOOP(3).Wait(0).Log("a").Condition(no).END();
    EXPECT_EQ(repeater->name, "");
    EXPECT_EQ(Trace(Builder()), "aFailure");
    // The old references see the new run complete, which shows that these very nodes were reused.
    EXPECT_TRUE(repeater->isComplete && wait->isComplete);
}

TEST(Builder, TimeLogNamesItsParentAndFormatsOnce)
{
    StepFrame(2.5f);
    // The argument is itself "{1}" and must come out unchanged, as a second formatting would try
    // to fill it.
    EXPECT_EQ(Trace(Builder().Sequence().Parallel().TimeLogFormat("got {0}", "{1}").End().End()),
              R"([TimeLog:2.5] "ParentAction":"ParallelAction"   got {1}Success)");

    // The indents run out under 64 open parents.
    for (int depth = 0; depth < 63; ++depth)
    {
        Builder().Sequence();
    }
    EXPECT_NO_THROW(Builder().TimeLog("deep"));
    EXPECT_THROW(Builder().Sequence().TimeLog("too deep"), RangeError);
    // The open sequences would otherwise become parents of the next test's nodes.
    Builder().Clear();
}

TEST(Builder, RefusesNodesWithoutAParentAndRecoversByClearing)
{
    EXPECT_THROW(Builder().Wait(1), InvalidOperationError);
    EXPECT_THROW(Builder().End(), InvalidOperationError);
    // The first Sequence is already closed as the root, so the second has no parent to go under.
    EXPECT_THROW(Builder().Sequence().End().Sequence(), InvalidOperationError);
    Builder().Clear();

    const auto wait = Tree<WaitAction>();
    Builder().Selector().Sequence().Append(wait).Clear();
    EXPECT_FALSE(Builder().Build());
    // Clear recycled the appended node too, so the pool hands out the same one.
    EXPECT_EQ(Tree<WaitAction>(), wait);
}

} // namespace

} // namespace Palomir::AI::BehaviorTree
