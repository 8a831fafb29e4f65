/*
 * Checks the rules that movement components share: callbacks that fire once, modules that return
 * to a pool in a reset state, and an event handler that joins collision and timeout into one end.
 * Most tests run on a bare MovementStage. The last one uses an EffectStage with real effect
 * objects, because it needs a manager that can stop one effect and start another in the middle of
 * a callback.
 */
#include "EffectSystem/Runtime/Manager/EffectObject.h"
#include "EffectSystem/Runtime/Movement/EffectMoveBase.h"
#include "EffectSystem/Runtime/Movement/EffectMovementEventHandler.h"
#include "EffectSystem/Runtime/Movement/EffectSplinePathMovementModule.h"
#include "EffectSystem/Tests/EffectStage.h"
#include "EffectSystem/Tests/Movement/MovementStage.h"

#include <gmock/gmock.h>

namespace Palomir::EffectSystem::Tests
{
namespace
{
using Flags = EffectSplinePathMovementModule::PlayOptionFlags;

TEST(MovementFramework, ACallbackFiresOncePerAssignmentAndAnOwnerlessEndOnlyStops)
{
    MovementStage stage;
    stage.movement->InvokeOnCollision({1, 0, 0}, {2, 0, 0});
    // The repeated call must find the callback already used up, so each list holds one entry after
    // two calls.
    stage.movement->InvokeOnCollision({1, 0, 0}, {2, 0, 0});
    stage.movement->InvokeOnTimeout({3, 0, 0}, {4, 0, 0});
    stage.movement->InvokeOnTimeout({3, 0, 0}, {4, 0, 0});
    EXPECT_THAT(stage.collisions, testing::ElementsAre(std::pair(Vector3(1, 0, 0), Vector3(2, 0, 0))));
    EXPECT_THAT(stage.timeouts, testing::ElementsAre(std::pair(Vector3(3, 0, 0), Vector3(4, 0, 0))));

    stage.movement->RunInit();
    EXPECT_EQ(stage.movement->step(), MoveStep::eTween);
    // There is no owning effect to stop, so ending the action only clears the step and disables
    // the component.
    stage.movement->EndOfAction();
    EXPECT_EQ(stage.movement->step(), MoveStep::eNone);
    EXPECT_FALSE(stage.movement->enabled());
}

TEST(MovementFramework, AGenericMovementWithoutAModuleIgnoresEveryFrameAndGivesItsModuleBack)
{
    MovementStage stage;
    stage.movement->setEnabled(true);
    // The component is enabled but has no module, so this frame and the loading call after it must
    // do nothing and not touch a null module.
    stage.Step(0.1f);
    stage.movement->OnAssetLoaded();
    EXPECT_FALSE(stage.movement->activeModule());

    const auto module = stage.movement->GetModule<EffectSplinePathMovementModule>();
    EXPECT_EQ(stage.movement->activeModule(), module);
    EXPECT_EQ(module->owner(), stage.movement);
    EXPECT_EQ(module->transform(), stage.transform());
    EXPECT_EQ(module->localTime(), stage.clock);
    // Changed from its default so that the reset on return to the pool can be seen.
    module->setAutoDestroyAfterCollision(false);
    stage.movement->DisableGameComponent();
    EXPECT_FALSE(stage.movement->activeModule());
    EXPECT_FALSE(stage.movement->enabled());
    EXPECT_TRUE(module->autoDestroyAfterCollision());
    EXPECT_EQ(module->updatePhase(), UpdatePhase::None);
    EXPECT_EQ(stage.movement->GetModule<EffectSplinePathMovementModule>(), module); // From its pool.
}

TEST(MovementFramework, ADestroyedHolderPutsItsModuleAwayResetForTheNextEffect)
{
    // Declared outside the inner scope, so the reference outlives the stage and can be compared
    // with what the next stage receives.
    Ref<EffectSplinePathMovementModule> module;
    {
        MovementStage stage;
        module = stage.movement->GetModule<EffectSplinePathMovementModule>();
        module->setPathData(New<BSplinePath25DPathData>());
        module->setAutoDestroyAfterCollision(false);
        module->AppendHitEvent(1.0f);
        module->Play({}, {0, 0, 1}, Quaternion::identity, 1, 1, 0, Flags::None);
        // Destroyed in mid-flight without DisableGameComponent: the destruction alone must put the
        // module back, with its hit event and flag cleared.
        DestroyImmediate(stage.holder);
    }
    MovementStage next;
    const auto reused = next.movement->GetModule<EffectSplinePathMovementModule>();
    ASSERT_EQ(reused, module);
    EXPECT_TRUE(reused->autoDestroyAfterCollision());
    EXPECT_EQ(reused->hitEventCount(), 0u);
    EXPECT_EQ(reused->updatePhase(), UpdatePhase::None);
}

/// An older movement component that reports collisions too.
class Colliding : public EffectMoveBase
{
    PMR_DESCRIBED;

public:
    bool HasCollisionEvent() const override { return true; }
};

PMR_REFLECT(Colliding, EffectMoveBase)
{
}

class CountingHandler : public EffectMovementEventHandler
{
public:
    using EffectMovementEventHandler::EffectMovementEventHandler;
    // Ignores both positions and only counts, as the test asks how many ends arrive here.
    void OnMovementEnd(Vector3 startPos, Vector3 curPos) override { ++ends; }
    int ends = 0;
};

TEST(MovementFramework, TheEventHandlerRoutesAnOlderMovementsEndsToItsOwnOverride)
{
    const auto holder = SceneObject::Create("Effect");
    const auto move = holder->AddComponent<Colliding>();
    const auto handler = New<CountingHandler>(nullptr);
    handler->Register(move);
    move->InvokeOnCollision({}, {});
    move->InvokeOnTimeout({}, {});
    // One collision and one timeout, both routed to the same override: 1 + 1 = 2.
    EXPECT_EQ(handler->ends, 2);

    const auto plain = holder->AddComponent<EffectMoveBase>();
    handler->Register(plain);
    // Register leaves the collision callback unset for a movement that does not claim collision
    // events, and hooks up the timeout alone.
    EXPECT_FALSE(plain->onCollision);
    EXPECT_TRUE(plain->onTimeout);
    plain->DisableGameComponent();
    EXPECT_FALSE(plain->onTimeout);
    EXPECT_FALSE(plain->entityPtr());
}

TEST(MovementFramework, ACollisionThatStopsItsEffectAndPlaysAnotherOnTheHolderEndsNeither)
{
    EffectStage effects;
    const Ref<EffectObject> first = effects.Play(effects.Request());
    ASSERT_TRUE(first);
    // The handle is copied now because the callback stops the first effect and still needs to name
    // it afterwards.
    const int firstHandle = first->handle();
    const auto movement = first->AddAttachMovement<EffectMovementGenericBehaviour>();
    movement->setLocalTime(New<PmrTime>());
    const auto module = movement->GetModule<EffectSplinePathMovementModule>();
    module->setPathData(New<BSplinePath25DPathData>());
    Ref<EffectObject> second;
    int collisions = 0;
    // Stopping the first effect gives its module back while that module is still reporting the
    // collision, so the second effect may be served by the same object. Whatever runs after the
    // callback must not end the movement that has just begun.
    movement->onCollision = [&](Vector3, Vector3) {
        ++collisions;
        effects.manager->StopEffect(firstHandle);
        second = effects.Play(effects.Request());
        const auto next =
            second->AddAttachMovement<EffectMovementGenericBehaviour>()->GetModule<EffectSplinePathMovementModule>();
        next->setPathData(New<BSplinePath25DPathData>());
        next->Play({}, {0, 0, 5}, Quaternion::identity, 5, 1, 0, Flags::None);
    };
    module->Play({}, {0, 0, 1}, Quaternion::identity, 1, 0.1f, 0, Flags::None);
    // Called directly with 0.2 on a flight of length 0.1, so the end is passed and the collision
    // fires inside this very call.
    module->OnUpdate(0, 0.2f);
    EXPECT_EQ(collisions, 1);
    ASSERT_TRUE(second);
    EXPECT_FALSE(effects.manager->ContainsEffect(firstHandle));
    EXPECT_TRUE(effects.manager->ContainsEffect(second->handle()));
    // The decisive check: the new movement is still running after the old one's update has
    // returned.
    EXPECT_TRUE(second->activeMovement()->enabled());

    // The same with a movement that ends its action itself on collision.
    const Ref<EffectObject> third = effects.Play(effects.Request());
    const int thirdHandle = third->handle();
    const auto plain = third->AddAttachMovement<Colliding>();
    Ref<EffectObject> fourth;
    plain->onCollision = [&](Vector3, Vector3) {
        effects.manager->StopEffect(thirdHandle);
        fourth = effects.Play(effects.Request());
        fourth->AddAttachMovement<Colliding>();
    };
    // The callback runs inside this call and swaps the effects. The end of action that goes with
    // the collision must then leave the fourth effect and its movement alone.
    plain->DOCollision({}, {});
    ASSERT_TRUE(fourth);
    EXPECT_TRUE(effects.manager->ContainsEffect(fourth->handle()));
    EXPECT_TRUE(fourth->activeMovement()->enabled());
}
} // namespace
} // namespace Palomir::EffectSystem::Tests
