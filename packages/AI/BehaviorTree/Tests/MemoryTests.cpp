#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionRunner.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionRunnerBuilder.h"
#include "TestSupport/AllocationCounter.h"

#include <gmock/gmock.h>

namespace Palomir::AI::BehaviorTree
{

namespace
{

/// A check, then a long wait beside work that never ends: five nodes.
Ref<ParentAction> BuildEndlessTree()
{
    ActionRunnerBuilder builder;
    builder.Sequence().Condition([] { return true; });
    builder.Parallel().Wait(3600.0f).Update([] { return PmrRunningState::Running; }).End();
    return builder.End().Build();
}

TEST(TreeMemory, ARunningTreeOfFiveNodesAndItsRunnerAreMadeInSevenAllocationsOf1352BytesAtMost)
{
    // Built once first, so that what is made once for all trees is not counted.
    {
        const auto runner = New<ActionRunner>();
        runner->SetRootAction(BuildEndlessTree());
        runner->Play();
        runner->OnUpdate(0.0f, 0.0f);
    }
    const TestSupport::AllocationCounter allocations;
    const auto runner = New<ActionRunner>();
    runner->SetRootAction(BuildEndlessTree());
    runner->Play();
    EXPECT_EQ(runner->OnUpdate(0.0f, 0.0f), PmrRunningState::Running);
    EXPECT_EQ(runner->OnUpdate(0.0f, 0.0f), PmrRunningState::Running);

    // The runner and one object per node; the children and the parallel's answers stay inside their nodes, the
    // builder's stack inside the builder, and the list of started nodes is made once at its usual size.
    const std::size_t count = allocations.count();
    EXPECT_LE(count, 7u);
    EXPECT_EQ(allocations.heldCount(), static_cast<std::ptrdiff_t>(count));
    // The runner keeps its data source and its name out of line, and a wait's shared time has no padding. The
    // sizes asked for, or outside the sanitizers the usable ones, which round each one up to 8 past a multiple of 16.
    EXPECT_LE(allocations.bytes(), 1352u);
}

TEST(TreeMemory, ChildListsGrowBeyondWhatTheirNodesHold)
{
    ActionRunnerBuilder builder;
    builder.Sequence();
    int runs = 0;
    for (int leaf = 0; leaf < 5; ++leaf)
    {
        builder.Do(Action<>([&runs] { ++runs; }));
    }
    builder.Parallel();
    for (int leaf = 0; leaf < 10; ++leaf)
    {
        builder.Do(Action<>([&runs] { ++runs; }));
    }
    const auto runner = New<ActionRunner>();
    runner->SetRootAction(builder.End().End().Build());
    runner->Play();

    EXPECT_EQ(runner->OnUpdate(0.0f, 0.0f), PmrRunningState::Success);
    EXPECT_EQ(runs, 15);
    EXPECT_EQ(runner->rootAction().Cast<ParentAction>()->childActions()->size(), 6u);
}

} // namespace

} // namespace Palomir::AI::BehaviorTree
