/*
 * Plays trees through the scene components that tick runners each frame: the queue, the global
 * host, the behaviour with an asset and the manager. Trees are handed to a host, frames are
 * stepped, and the leaves' counters show which nodes ran. Much of it concerns who owns a runner
 * after its tree or callback has stopped or recycled it in the middle of a tick. Pool identity
 * serves as the evidence: a runner or node that Alloc hands out again must have been recycled.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/SequenceAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionManager.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionRunnerBehaviour.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/GlobalActionRunnerBehaviour.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/PmrActionRunnerQueueBehaviour.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeGraph/NodeGraphUtils.h"
#include "AI/BehaviorTree/Tests/TreeFixture.h"
#include "TestSupport/Authoring.h"

namespace Palomir::AI::BehaviorTree
{

namespace
{

using Queue = PmrActionRunnerQueueBehaviour;

TEST(RunnerQueue, StartsOneTreeAFrameAndStallsOnAFailure)
{
    const auto queue = SceneObject::Create()->AddComponent<Queue>();
    const auto failing = Leaf(Failure);
    const auto last = Leaf(Success);
    const auto firstRunner = queue->Append(Leaf(Success));
    queue->Append(failing);
    queue->Append(last);

    StepFrame();
    // The pool hands out the runner just recycled, so getting firstRunner back shows that the
    // queue returned it on success. The second tree has to wait for the next frame.
    EXPECT_EQ(ActionRunner::Alloc(), firstRunner);
    EXPECT_EQ(failing->starts, 0);
    StepFrames(5);
    // Five more frames neither retry the failed tree nor move past it. Only StopCurrent below
    // frees the queue for the last one.
    EXPECT_EQ(std::tuple(failing->starts, last->starts), std::tuple(1, 0));

    queue->StopCurrent();
    StepFrame();
    EXPECT_EQ(last->starts, 1);
}

TEST(RunnerQueue, CanPassFailuresAndKeepItsRunners)
{
    const auto queue = AddAsleep<Queue>();
    // Both fields are set while the object is still inactive, so the queue already has them when
    // it begins to run.
    SetField(queue, "m_StopOnFailure", false);
    SetField(queue, "m_RecycleActionRunner", false);
    queue->sceneObject()->SetActive(true);
    const auto first = queue->Append(Leaf(Failure));
    const auto second = queue->Append(Leaf(Success));

    StepFrames(2);
    EXPECT_THAT(GetField<std::vector<Ref<ActionRunner>>>(queue, "m_ExecutedActionRunnerList"),
                ElementsAre(first, second));
    // A kept runner is not recycled, so it still holds its tree.
    EXPECT_TRUE(first->rootAction());
}

TEST(RunnerQueue, PlaysTheCurrentTreeFromItsBeginningWhenEnabledAgain)
{
    const auto queue = SceneObject::Create()->AddComponent<Queue>();
    const auto first = Leaf(Success);
    queue->Append(Tree<SequenceAction>(first, Leaf(Running)));
    StepFrames(2);

    queue->setEnabled(false);
    queue->setEnabled(true);
    StepFrame();
    // Disabling ends the first run, which gives the one completion. Enabling plays the tree from
    // its first leaf again, hence the second start, and that run is still in progress because the
    // second leaf never ends.
    EXPECT_EQ(std::tuple(first->starts, first->completions), std::tuple(2, 1));
    EXPECT_EQ(first->GetDefaultSceneObject(nullptr), queue->sceneObject());
}

TEST(RunnerQueue, LetsGoOfARunnerThatItsTreeStoppedOrRecycled)
{
    const LogCapture log;
    const auto queue = SceneObject::Create()->AddComponent<Queue>();
    const auto stopper = Leaf(Success);
    const auto unreached = Leaf(Success);
    const auto recycler = Leaf(Success);
    const auto last = Leaf(Running);
    const auto stopped = queue->Append(Tree<SequenceAction>(stopper, unreached));
    const auto recycled = queue->Append(recycler);
    queue->Append(last);
    stopper->onUpdate = [&] { queue->StopCurrent(); };
    recycler->onUpdate = [&] { recycled->Recycle(); };
    State result = Inactive;
    stopped->SetOnComplete([&](State state) { result = state; });

    StepFrame();
    // Stopped in its own tick, the run completes as Running, since the tree had not finished. The
    // sequence does not go on to its next leaf, and the queue does not start the next tree in the
    // same frame.
    EXPECT_EQ(std::tuple(result, unreached->starts, recycler->starts), std::tuple(Running, 0, 0));
    StepFrames(2);
    EXPECT_EQ(std::tuple(recycler->starts, last->starts), std::tuple(1, 1));
    EXPECT_TRUE(stopped->rootAction());     // Neither recycled nor kept: it is the caller's.
    EXPECT_THAT(log.messages(), IsEmpty()); // The pool would report a runner recycled twice.
}

TEST(GlobalRunner, TreesMayStartAndStopOthersDuringThePass)
{
    const auto host = GlobalActionRunnerBehaviour::Instance();
    const auto first = Leaf(Success);
    const auto victim = Leaf(Running);
    const auto bystander = Leaf(Running);
    const auto newcomer = Leaf(Running);
    const auto neverTicked = Leaf(Running);
    // The order of these calls matters: first is ticked before victim, so it can stop victim
    // before victim has had a single update.
    host->Run(first);
    const auto victimGuid = host->Run(victim)->guid;
    host->Run(bystander);
    host->Stop(host->Run(neverTicked)->guid);
    first->onUpdate = [&] {
        host->Stop(victimGuid);
        host->Run(newcomer);
    };

    StepFrames(3);
    EXPECT_EQ(std::tuple(first->updates, victim->updates, neverTicked->updates), std::tuple(1, 0, 0));
    // Removing victim must not make the pass skip bystander, which gets all three frames. The
    // newcomer is added during the first pass and is ticked from the next frame on, so it gets
    // two.
    EXPECT_EQ(std::tuple(bystander->updates, newcomer->updates), std::tuple(3, 2));
}

TEST(GlobalRunner, ARunnerStoppedFromItsOwnTickIsRecycledOnce)
{
    const LogCapture log;
    const auto host = GlobalActionRunnerBehaviour::Instance();
    std::uint32_t guid = 0;
    const auto root = Builder().Sequence().Do([&] { host->Stop(guid); }).Log("unreached").End().Build();
    const auto runner = host->Run(root);
    guid = runner->guid;

    StepFrames(2);
    EXPECT_THAT(log.messages(), IsEmpty());
    // Allocating twice tells one recycling from two. The first call gives back the runner and the
    // second must give another; had it been pooled twice, both would return the same object. The
    // sequence node is checked in the same way below.
    EXPECT_EQ(ActionRunner::Alloc(), runner);
    EXPECT_NE(ActionRunner::Alloc(), runner);
    EXPECT_EQ(Tree<SequenceAction>(), root);
    EXPECT_NE(Tree<SequenceAction>(), root);
}

TEST(GlobalRunner, LeavesARunnerThatItsTreeOrCallbackRecycledToItsNewOwner)
{
    const LogCapture log;
    const auto host = GlobalActionRunnerBehaviour::Instance();
    const auto recycler = Leaf(Running);
    const auto finished = host->Run(Leaf(Success));
    const auto recycled = host->Run(recycler);
    // The callback recycles the runner while the host is finishing it, so the host must not
    // recycle it again afterwards.
    finished->SetOnComplete([finished](State) { finished->Recycle(); });
    Ref<ActionRunner> reused;
    recycler->onUpdate = [&] {
        recycled->Recycle();
        reused = ActionRunner::Alloc(); // The pool hands out the runner that was just recycled.
        reused->SetRootAction(Leaf(Running));
        reused->Play();
    };

    StepFrames(2);
    EXPECT_EQ(reused, recycled);
    // The host has to drop the runner once its tree has recycled it. If it still treated the
    // runner as its own, it could stop or recycle the run that the new owner has started.
    EXPECT_EQ(reused->actionStatus(), Running);
    EXPECT_THAT(log.messages(), IsEmpty());
}

TEST(RunnerBehaviour, RunsItsAssetWhileEnabledAndOpensItInTheEditor)
{
    const auto host = AddAsleep<ActionRunnerBehaviour>();
    SetField(host, "m_DataSource",
             TreeAsset("idle", ActionDataWriter::Write(*Tree<IdleAction>(), {}, {"abc", "hash"})));
    host->sceneObject()->SetActive(true);
    StepFrame();
    EXPECT_EQ(host->runner()->rootAction()->actionStatus(), Running);

    host->setEnabled(false);
    // Disabling stops the run and enabling plays it again, both at once and without a frame in
    // between.
    EXPECT_EQ(host->runner()->actionStatus(), Inactive);
    host->setEnabled(true);
    EXPECT_EQ(host->runner()->actionStatus(), Running);

    std::string shown;
    NodeGraphUtils::openNodeGraphEditor() = [&](const std::string& guid, const Ref<ActionRunner>&) { shown += guid; };
    NodeGraphUtils::showTree() = [&](const Ref<ActionRunner>&, const std::string& name) { shown += name; };
    host->OpenEditor();
    host->runner()->OpenGraphView();
    // OpenEditor passes on the asset's guid, "abc", and OpenGraphView the asset's name, "idle".
    // The joined string also fixes the order of the two calls.
    EXPECT_EQ(shown, "abcidle");
}

TEST(ActionManager, TicksItsNamedTreeOnlyBetweenPlayAndStop)
{
    Publish("wait", Builder().Sequence().Wait(1).End().Build());
    const auto manager = SceneObject::Create()->AddComponent<ActionManager>();
    const auto runner = manager->SetRootAction("wait");
    EXPECT_FALSE(manager->enabled());

    manager->PlayAction();
    StepSeconds(0.8f);
    // The 0.8 seconds spent paused do not count towards the wait of 1. After resuming, 0.8 + 0.4 =
    // 1.2 seconds have been played, which ends it.
    manager->PlayAction(true);
    StepSeconds(0.8f);
    manager->PlayAction(false);
    EXPECT_EQ(manager->CurrentActionStatus(), Running);
    StepSeconds(0.4f);
    EXPECT_EQ(manager->CurrentActionStatus(), Success);

    manager->StopAction();
    EXPECT_FALSE(manager->enabled());
    DestroyImmediate(manager);
    // Once the manager is destroyed its runner is back in the pool.
    EXPECT_EQ(ActionRunner::Alloc(), runner);
}

} // namespace

} // namespace Palomir::AI::BehaviorTree
