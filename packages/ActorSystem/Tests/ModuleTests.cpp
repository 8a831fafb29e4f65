/*
 * Checks the settings preload and three actor modules: commands, action runners and local jumps.
 * Preloading publishes the settings that the command and runner modules need in order to be
 * created, so their tests preload first. Commands and runners come from shared pools, and the
 * tests look at what is cleared when such an object is given back or its actor despawns. The jump
 * module needs no actor and moves a bare node only when it is updated.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/TaskAction.h"
#include "ActorSystem/Runtime/ActorModules/ActionRunnerModule.h"
#include "ActorSystem/Runtime/ActorModules/CommandModule.h"
#include "ActorSystem/Runtime/ActorModules/LocalJumpModule.h"
#include "ActorSystem/Tests/TestActor.h"
#include "Core/Runtime/Commands/PmrCommandPool.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scenes/Instantiate.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir::ActorSystem
{
namespace
{

using namespace TestSupport;
using enum PmrRunningState;
using testing::ElementsAre;
using testing::IsEmpty;
using JumpState = LocalJumpModule::JumpState;

TEST(ActorSettings, ModulesCannotBeCreatedBeforeThePreload)
{
    const auto actor = NewBoundActor();
    // Creation reads the published settings, so it fails outright while there are none.
    EXPECT_THROW(actor->CreateActorModule<CommandModule<TestActor>>(), NullReferenceError);
    EXPECT_THROW(actor->CreateActorModule<ActionRunnerModule<TestActor>>(), NullReferenceError);

    const auto settings = CreateAsset<PmrActorSystemSettings>();
    // Changed on the asset before it is copied. The copy is the one preloaded, so the 7 has to
    // survive copying to reach the module.
    GetField<Ref<ActorModuleSettings>>(settings, "m_ActorModuleSettings")->commandModuleUpdateOrder = 7;
    Instantiate(settings)->OnPreload();

    const auto commands = actor->CreateActorModule<CommandModule<TestActor>>();
    EXPECT_EQ(commands->updateOrder(), 7);
    EXPECT_EQ(commands->despawnOrder(), 1000);
}

TEST(ActorSettings, HashesFollowTheKeysAtEachPreload)
{
    const auto settings = CreateAsset<PmrActorSystemSettings>();
    settings->flyPathDownAnimationCurve = {{.time = 0.0f, .value = 4.0f}};
    settings->OnPreload();
    const auto keys = PmrActorSystemSettings::globalActorAnimatorKeySettings();
    EXPECT_EQ(keys->animatorActionId(), Animator::StringToHash("actionId"));
    EXPECT_EQ(keys->animatorStateId(), Animator::StringToHash("stateId"));
    EXPECT_EQ(keys->animatorDirectionId(), Animator::StringToHash("directionId"));
    EXPECT_EQ(PmrActorSystemSettings::FlyPathDownAnimationCurve().Evaluate(0.0f), 4.0f);

    // Changing a key does not change its hash, which was computed at the last preload. Until the
    // next one the id still belongs to poseId.
    keys->animatorPoseIdKey = "stance";
    EXPECT_EQ(keys->animatorPoseId(), Animator::StringToHash("poseId"));
    settings->OnPreload();
    EXPECT_EQ(keys->animatorPoseId(), Animator::StringToHash("stance"));
}

// Runs commands on a test actor and collects the state in which each of them ends.
class ActorCommands : public testing::Test
{
protected:
    ActorCommands()
    {
        // Must come before the module is created, which throws without preloaded settings.
        CreateAsset<PmrActorSystemSettings>()->OnPreload();
        module = actor->CreateActorModule<CommandModule<TestActor>>();
        module->commandExecutor()->onComplete = [this](const Ref<IPmrCommand>&, PmrRunningState state) {
            endings.push_back(state);
        };
        Tick(1);
    }

    // Never finishes by itself, so only an interruption or a despawn can end it.
    static Ref<PmrActorCommandFunction> Endless()
    {
        const auto command = PmrCommandPool::Get<PmrActorCommandFunction>();
        command->updateFunc = [](const Ref<PmrActorCommandAbstract>&, float, float) { return Running; };
        return command;
    }

    // Goes through the actor, so the module is updated the way an actor updates its modules.
    void Tick(int count)
    {
        for (int tick = 0; tick < count; ++tick)
        {
            actor->OnUpdate(0.0f, 0.1f);
        }
    }

    Ref<TestActor> actor = NewBoundActor();
    Ref<CommandModule<TestActor>> module;
    std::vector<PmrRunningState> endings;
};

TEST_F(ActorCommands, RunWithTheActorAsContextAndFailWhenReusedWithoutFunctions)
{
    const auto command = PmrCommandPool::Get<PmrActorCommandFunction>();
    command->startFunc = [](const Ref<PmrActorCommandAbstract>& self) {
        self->context()->setIsMoving(true);
        // Returning false does not fail the command: its update still runs and ends it with
        // Success.
        return false;
    };
    command->updateFunc = [](const Ref<PmrActorCommandAbstract>&, float, float) { return Success; };
    module->AppendAutoCommand(command);
    Tick(2);
    EXPECT_TRUE(actor->isMoving());
    // A finished command lets go of the actor before it can be reused.
    EXPECT_FALSE(command->context());

    // The pool returns the same object with its functions removed. Run in that condition it ends
    // in Failure, instead of repeating the old functions.
    ASSERT_EQ(PmrCommandPool::Get<PmrActorCommandFunction>(), command);
    module->AppendAutoCommand(command);
    Tick(2);
    EXPECT_THAT(endings, ElementsAre(Success, Failure));
}

TEST_F(ActorCommands, InterruptByTheirFunctionOrElseByTheirFlag)
{
    module->AppendAutoCommand(Endless());
    const auto patient = Endless();
    // With the flag off and no function set, the newcomer leaves the running command alone.
    patient->canInterrupt = false;
    module->AppendAutoCommand(patient);
    EXPECT_THAT(endings, IsEmpty());

    const auto urgent = Endless();
    urgent->canInterrupt = false;
    // The function outranks the flag: the flag says no, the function says yes, and the running
    // command is interrupted at once, without waiting for a tick.
    urgent->canInterruptFunc = [](const Ref<IPmrCommand>&) { return true; };
    module->AppendAutoCommand(urgent);
    EXPECT_THAT(endings, ElementsAre(Interrupt));
    EXPECT_EQ(urgent->context(), actor);

    actor->OnDespawn();
    EXPECT_FALSE(module->commandExecutor()->runningCommand());
    // Its functions are dropped at the despawn, so captured objects are not kept alive by a pooled
    // command.
    EXPECT_FALSE(patient->updateFunc);
    EXPECT_FALSE(patient->canInterrupt);
}

// Keeps a runner busy for as long as it has this task.
class EndlessTask : public AI::BehaviorTree::TaskAction
{
protected:
    PmrRunningState OnUpdate() override { return Running; }
};

TEST(ActionRunnerModule, ReusesIdleRunnersAndResetsAllOnDespawn)
{
    CreateAsset<PmrActorSystemSettings>()->OnPreload();
    const auto actor = NewBoundActor();
    const auto module = actor->CreateActorModule<ActionRunnerModule<TestActor>>();
    // Makes a runner busy, since an idle one would be handed out again and the runners could not
    // be told apart.
    const auto run = [](const Ref<AI::BehaviorTree::ActionRunner>& runner) {
        runner->SetRootAction(New<EndlessTask>());
        runner->Play();
        runner->OnUpdate(0.0f, 0.1f);
        return runner;
    };
    const auto main = run(module->mainActionRunner());
    const auto first = run(module->subActionRunner());
    const auto second = run(module->subActionRunner());
    EXPECT_NE(first, second);
    EXPECT_THAT(module->subActionRunner(), testing::Not(testing::AnyOf(main, first, second)));

    actor->OnDespawn();

    // With both sub runners idle again, the first one is handed out before the second.
    EXPECT_EQ(module->subActionRunner(), first);
    EXPECT_FALSE(second->rootAction());
    EXPECT_FALSE(main->rootAction());
    // The main runner is reset but stays with its module. It must not go back to the shared pool,
    // where someone else could get it.
    EXPECT_NE(AI::BehaviorTree::ActionRunner::Alloc(), main);
}

class LocalJump : public testing::Test
{
protected:
    // Advances the jump by its own update, not by engine frames, and then reads the height.
    float HeightAfter(float seconds)
    {
        jump->OnUpdate(seconds);
        return node->localPosition().y;
    }

    Ref<Transform> node = SceneObject::Create()->transform();
    Ref<LocalJumpModule> jump = New<LocalJumpModule>(node);
};

TEST_F(LocalJump, RisesOnlyWithItsOwnUpdates)
{
    jump->LocalJump(2.0f, 1, 1.0f, 1.0f);
    // Two seconds of engine time must not move the jump. Otherwise it would be over, and the
    // height after half a second would not lie between 0 and 2.
    StepSeconds(2.0f);
    EXPECT_THAT(HeightAfter(0.5f), testing::AllOf(testing::Gt(0.0f), testing::Lt(2.0f)));
    EXPECT_EQ(jump->jumpState(), JumpState::Jumping);

    // Two updates of 0.5 make up the full second, which brings the node to the requested height of
    // 2.
    EXPECT_FLOAT_EQ(HeightAfter(0.5f), 2.0f);
    jump->LocalJumpFall();
    EXPECT_EQ(jump->jumpState(), JumpState::None);
}

TEST_F(LocalJump, FallsUntilItIsNearTheOrigin)
{
    node->setLocalPosition(Vector3::up);
    jump->LocalJump(2.0f, 1, 1.0f, 1.0f);
    jump->LocalJumpFall();
    // The fall has a constant speed: 0.05 seconds take off 0.49, so 1 becomes 0.51 and then 0.02.
    // There it stops without snapping to 0, as another step would pass below the origin.
    EXPECT_NEAR(HeightAfter(0.05f), 0.51f, 1e-5f);
    EXPECT_NEAR(HeightAfter(0.05f), 0.02f, 1e-5f);
    EXPECT_NEAR(HeightAfter(0.05f), 0.02f, 1e-5f);
}

TEST_F(LocalJump, EndsWhenDespawnedInMidAir)
{
    jump->fallingSpeed = 1.0f;
    jump->LocalJump(2.0f, 1, 1.0f, 1.0f);
    EXPECT_GT(HeightAfter(0.3f), 0.0f);

    // Ends the jump and resets what the test changed. The next update must neither resume the rise
    // nor keep the falling speed of 1.
    jump->OnDespawn();

    EXPECT_EQ(HeightAfter(0.3f), 0.0f);
    EXPECT_EQ(jump->fallingSpeed, LocalJumpModule::k_GravitySpeed);
}

} // namespace
} // namespace Palomir::ActorSystem
