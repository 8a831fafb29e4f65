/*
 * Measures what the behaviour tree costs per run, per tick and per trip through the pool. Each
 * benchmark builds its trees before the timed loop, so that the loop holds only the repeated work,
 * which is declared not to allocate. A run of trivial leaves is compared with bare virtual calls,
 * and many running trees with a tenth as many, so those limits are ratios rather than times that
 * depend on the machine.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/TaskAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionDataWriter.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionRunnerBuilder.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionTreePool.h"
#include "BenchmarkSupport/Compare.h"
#include "TestSupport/AllocationCounter.h"

#include <memory>

namespace Palomir::AI::BehaviorTree
{

namespace
{

constexpr int k_LeafCount = 100;

class SucceedingLeaf : public TaskAction
{
protected:
    PmrRunningState OnUpdate() override { return PmrRunningState::Success; }
};

void RunSequence(benchmark::State& state)
{
    ActionRunnerBuilder builder;
    builder.Sequence();
    for (int leaf = 0; leaf < k_LeafCount; ++leaf)
    {
        builder.Append(New<SucceedingLeaf>());
    }
    const auto runner = New<ActionRunner>();
    runner->SetRootAction(builder.End().Build());

    for (auto _ : state)
    {
        // A finished node keeps its answer until it is awoken or restarted, so each iteration has
        // to play the tree again.
        runner->Play();
        benchmark::DoNotOptimize(runner->OnUpdate(0.0f, 0.0f));
    }
}

struct PlainStep
{
    virtual ~PlainStep() = default;
    virtual PmrRunningState Run() { return PmrRunningState::Success; }
};

void CallVirtually(benchmark::State& state)
{
    std::vector<std::unique_ptr<PlainStep>> steps(k_LeafCount);
    std::ranges::generate(steps, [] { return std::make_unique<PlainStep>(); });
    // Lets the pointers escape, so that the compiler cannot assume which class the calls below
    // reach.
    benchmark::DoNotOptimize(steps.data());

    for (auto _ : state)
    {
        for (const auto& step : steps)
        {
            benchmark::DoNotOptimize(step->Run());
        }
    }
}

/// Passes a check, then works for ever beside a long wait.
Ref<ParentAction> BuildEndlessTree()
{
    ActionRunnerBuilder builder;
    builder.Sequence().Condition([] { return true; });
    builder.Parallel().Wait(3600.0f).Update([] { return PmrRunningState::Running; }).End();
    return builder.End().Build();
}

template <int TreeCount>
void TickTrees(benchmark::State& state)
{
    std::vector<Ref<ActionRunner>> runners(TreeCount);
    // Created after the vector has its size, so the vector's own storage is not charged to the
    // trees.
    const TestSupport::AllocationCounter allocations;
    for (Ref<ActionRunner>& runner : runners)
    {
        runner = New<ActionRunner>();
        runner->SetRootAction(BuildEndlessTree());
        runner->Play();
        // The first tick starts the nodes; the timed loop then sees only trees that are already
        // running.
        runner->OnUpdate(0.0f, 0.0f);
    }
    // What one running tree of five nodes and its runner cost to make, the builder's own lists included.
    state.counters["bytes per tree"] = static_cast<double>(allocations.bytes()) / TreeCount;
    state.counters["allocations per tree"] = static_cast<double>(allocations.count()) / TreeCount;

    for (auto _ : state)
    {
        for (const Ref<ActionRunner>& runner : runners)
        {
            benchmark::DoNotOptimize(runner->OnUpdate(0.0f, 0.0f));
        }
    }
}

void TakeAndGiveBack(benchmark::State& state)
{
    const auto asset = CreateAsset<BehaviorTreeDataSourceAsset>();
    asset->CreateAsset("", "", "Creatures/Guard/PatrolAndChase", ActionDataWriter::Write(*BuildEndlessTree()));
    const auto source = ActionDataSource::CreateFromDataAsset(asset);
    const auto pool = PmrBehaviorTree::actionGroupPool();
    ActionList nodes;
    // One round before the timing gets first-time allocations out of the way, as the loop may make
    // none.
    pool->Free(pool->Get(source, nodes));

    for (auto _ : state)
    {
        pool->Free(pool->Get(source, nodes));
    }
}

PMR_COMPARE("Sequence/Run100Leaves", RunSequence, CallVirtually, {.maxRatio = 10, .allocates = false});
// Ten times the trees should cost about ten times as much; 15 leaves half as much again for
// effects such as cache misses.
PMR_COMPARE("Runners/TenTimesTheTrees", TickTrees<10'000>, TickTrees<1'000>, {.maxRatio = 15, .allocates = false});
PMR_MEASURE("TreePool/TakeAndGiveBack", TakeAndGiveBack, {.allocates = false});

} // namespace

} // namespace Palomir::AI::BehaviorTree
