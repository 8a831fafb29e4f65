#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/TaskAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionRunner.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionRunnerBuilder.h"
#include "Base/Errors.h"
#include "Engine/Scenes/SceneObject.h"
#include "TestSupport/AllocationCounter.h"

#include <gmock/gmock.h>

namespace Palomir::AI::BehaviorTree
{

namespace
{

class SucceedingLeaf : public TaskAction
{
protected:
    PmrRunningState OnUpdate() override { return PmrRunningState::Success; }
};

/// A check, then a long wait beside work that never ends: five nodes.
Ref<ParentAction> BuildEndlessTree()
{
    ActionRunnerBuilder builder;
    builder.Sequence().Condition([] { return true; });
    builder.Parallel().Wait(3600.0f).Update([] { return PmrRunningState::Running; }).End();
    return builder.End().Build();
}

TEST(TreeMemory, ARunningTreeOfFiveNodesAndItsRunnerAreMadeInSevenAllocationsOf1240BytesAtMost)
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
    // The runner keeps its data source and its name out of line, a wait's shared time has no padding, and the links
    // to the target take one pointer each. The sizes asked for, or outside the sanitizers the usable ones, which round
    // each one up to 8 past a multiple of 16.
    EXPECT_LE(allocations.bytes(), 1240u);
}

class Owner : public IActionTarget
{
public:
    const std::string& name() const override { return m_Name; }
    int targetObjectType() const override { return 7; }
    Ref<SceneObject> sceneObject() const override { return m_SceneObject; }

private:
    std::string m_Name = "owner";
    Ref<SceneObject> m_SceneObject = SceneObject::Create();
};

TEST(TreeMemory, TheOnePointerLinkToTheTargetReachesItWhileItLivesAndComparesByIdentity)
{
    const auto leaf = New<SucceedingLeaf>();
    ActionRunnerBuilder builder;
    builder.Sequence().Append(leaf);
    Ref<IActionTarget> owner = New<Owner>();
    const auto runner = ActionRunner::Alloc(owner);
    runner->SetRootAction(builder.End().Build());
    runner->Play();
    // Through the runner and the sequence's awake down to the leaf.
    EXPECT_EQ(leaf->GetDefaultSceneObject(nullptr), owner->sceneObject());

    const Ref<IActionTarget> other = New<Owner>();
    runner->Stop();
    runner->SetOwner(other);
    runner->Play();
    EXPECT_EQ(leaf->GetDefaultSceneObject(nullptr), other->sceneObject());

    runner->Stop();
    runner->SetOwner(owner);
    runner->Play();
    owner = nullptr;
    EXPECT_THROW(leaf->GetDefaultSceneObject(nullptr), NullReferenceError);
    const auto scene = SceneObject::Create();
    EXPECT_EQ(leaf->GetDefaultSceneObject(scene), scene);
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
