/*
 * Runs homing, attached, linking and towards movements on a MovementStage and checks where the
 * holder or the line ends up. A test takes a module from the stage's movement component, sets it
 * up, starts it with Play or StartConnect and then moves time with Step. Targets are moved or put
 * to death between steps, so following, damping and the loss of an entity can be told apart. The
 * outcome shows in the transform, in the stage's collision and timeout lists, and in whether the
 * movement component is still enabled.
 */
#include "EffectSystem/Runtime/Movement/EffectMoveLineRendererModule.h"
#include "EffectSystem/Runtime/Movement/EffectMovePathAttachModule.h"
#include "EffectSystem/Runtime/Movement/EffectMoveTraceModule.h"
#include "EffectSystem/Runtime/Movement/EffectTowardsMovementBehaviour.h"
#include "EffectSystem/Tests/Movement/MovementStage.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Palomir::EffectSystem::Tests
{
namespace
{

TEST(HomingMovement, HitsWithinReachDuringPlayAndCollidesInPlaceWhenItsTargetIsGone)
{
    MovementStage stage;
    const auto near = MakeTarget({0, 0, 0.2f});
    // The target is 0.2 away and its radius is 0.5, so the hit is reported inside Play, before any
    // Step.
    stage.movement->GetModule<EffectMoveTraceModule>()->Play({0, 0, 0}, {0, 0, 0.2f}, near->entityPtr(), 5, true, true);
    ASSERT_EQ(stage.collisions.size(), 1u);
    EXPECT_FALSE(stage.movement->enabled());

    MovementStage far;
    const auto target = MakeTarget({0, 0, 10});
    const auto module = far.movement->GetModule<EffectMoveTraceModule>();
    module->Play({0, 0, 0}, {0, 0, 10}, target->entityPtr(), 5, true, true);
    // Moved after Play, so the flight below is right only if the module aims at the target's
    // present place and not at the end position it was given.
    target->MoveTo({10, 0, 10});
    far.Step(0.5f);
    // Speed 5 for 0.5 s covers 2.5 units. The direction to (10, 0, 10) has x and z of sqrt(0.5),
    // which puts both at about 1.77.
    EXPECT_THAT(far.transform()->position(), IsNear(Vector3(2.5f * std::sqrt(0.5f), 0, 2.5f * std::sqrt(0.5f))));
    EXPECT_THAT(far.transform()->forward(), IsNear(Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f))));
    EXPECT_TRUE(far.collisions.empty());
    // Saved because the collision must report this place: once the target is gone the holder takes
    // no further step towards it.
    const Vector3 before = far.transform()->position();
    target->Die();
    far.Step(0.5f);
    ASSERT_EQ(far.collisions.size(), 1u);
    EXPECT_EQ(far.collisions[0].first, before);
    EXPECT_EQ(far.transform()->position(), before);
}

TEST(HomingMovement, WithoutAutoDestroyACollisionOnlyReportsAndDisablingRestoresIt)
{
    MovementStage stage;
    const auto target = MakeTarget({0, 0, 0.1f});
    const auto module = stage.movement->GetModule<EffectMoveTraceModule>();
    // Set before Play, because the hit at distance 0.1 happens inside Play and would otherwise
    // disable the movement.
    module->setAutoDestroyAfterCollision(false);
    module->Play({0, 0, 0}, {0, 0, 0.1f}, target->entityPtr(), 1, false, false);
    EXPECT_EQ(stage.collisions.size(), 1u);
    EXPECT_TRUE(stage.movement->enabled());
    stage.Step(0.1f); // Still close: the callback was used up, so nothing more is reported.
    EXPECT_EQ(stage.collisions.size(), 1u);
    module->DisableModule();
    // Disabling puts the flag back to true, so a pooled module does not carry this user's choice
    // to the next one.
    EXPECT_TRUE(module->autoDestroyAfterCollision());
}

TEST(AttachMovement, FollowsItsNodeByModeAndSnapsOnPlay)
{
    const Quaternion turned = Quaternion::Euler(0, 90, 0);
    struct Case
    {
        eEffectAttachMode mode;
        bool rotation;
        // With rotation, a 90 degree turn about y takes the offset (0, 0, 1) to (1, 0, 0), so 5 +
        // 1 = 6 on x. Without it the offset stays on z and gives (5, 0, 1). eDampRotation expects
        // that unturned offset too, although its rotation is enabled.
        Vector3 expected;
    };
    // The node at (5, 0, 0), turned to face +x; the offset (0, 0, 1) is ahead of it in its own frame.
    for (const Case& c : {Case{eEffectAttachMode::eBase, true, {6, 0, 0}},
                          {eEffectAttachMode::eBase, false, {5, 0, 1}},
                          {eEffectAttachMode::eDampTranslate, true, {6, 0, 0}},
                          {eEffectAttachMode::eDampAll, true, {6, 0, 0}},
                          {eEffectAttachMode::eDampRotation, true, {5, 0, 1}}})
    {
        MovementStage stage;
        const auto target = MakeTarget({5, 0, 0});
        target->object->transform()->setRotation(turned);
        stage.movement->setEntityPtr(target->entityPtr());
        const auto module = stage.movement->GetModule<EffectMovePathAttachModule>();
        module->targetNode = target->cachedTransform();
        module->attachMode = c.mode;
        module->enableRotation = c.rotation;
        module->positionOffset = {0, 0, 1};
        module->translationDelay = 100; // Damping this slow would barely move; Play snaps regardless.
        module->rotationDelay = 1e6f;
        module->rotationTimeStep = 1e6f;
        module->Play();
        EXPECT_THAT(stage.transform()->position(), IsNear(c.expected)) << static_cast<int>(c.mode);
        // Play snaps without using up the setting: the caller's delay must read the same
        // afterwards.
        EXPECT_EQ(module->translationDelay, 100);
        stage.Step(0.02f);
        if (c.rotation)
        {
            EXPECT_THAT(stage.transform()->rotation(), IsNear(turned)) << static_cast<int>(c.mode);
        }
    }

    MovementStage stage;
    const auto target = MakeTarget({0, 0, 0});
    stage.movement->setEntityPtr(target->entityPtr());
    const auto module = stage.movement->GetModule<EffectMovePathAttachModule>();
    module->targetNode = target->cachedTransform();
    module->attachMode = eEffectAttachMode::eDampTranslate;
    module->translationDelay = 0.5f;
    module->Play();
    // The jump comes after Play has snapped to the old place, so only damping can close the gap.
    // The loose bounds below say that the holder has set off but not arrived after 0.1 s.
    target->MoveTo({10, 0, 0});
    stage.Step(0.1f);
    const float x = stage.transform()->position().x;
    EXPECT_GT(x, 0.1f);
    EXPECT_LT(x, 9);
    // Both the followed node and the entity pointer go away. The next step has to notice this,
    // report one collision and disable the movement.
    DestroyImmediate(target->object);
    target->Die();
    stage.Step(0.1f);
    EXPECT_EQ(stage.collisions.size(), 1u);
    EXPECT_FALSE(stage.movement->enabled());
}

TEST(AttachMovement, ALostTargetWhoseCallbackReusesTheModuleKeepsTheNextUsersDelay)
{
    MovementStage stage;
    const auto gone = MakeTarget({0, 0, 0});
    // Dead before Play, so the loss is found inside Play and the callback below runs while that
    // call is still on the stack.
    gone->Die();
    const auto target = MakeTarget({3, 0, 0});
    stage.movement->setEntityPtr(gone->entityPtr());
    const auto module = stage.movement->GetModule<EffectMovePathAttachModule>();
    module->targetNode = gone->cachedTransform();
    module->translationDelay = 0.5f;
    Ref<EffectMovePathAttachModule> next;
    // Replaces the stage's own recorder, so stage.collisions stays empty in this test.
    stage.movement->onCollision = [&](Vector3, Vector3) {
        // The effect is stopped, and its holder at once serves a new one, whose module comes from the pool.
        stage.movement->DisableGameComponent();
        stage.movement->EnableGameComponent();
        stage.movement->setEntityPtr(target->entityPtr());
        next = stage.movement->GetModule<EffectMovePathAttachModule>();
        next->targetNode = target->cachedTransform();
        next->translationDelay = 2;
        next->Play();
    };
    module->Play();
    // The pool hands back the same object, so two users meet in one module. If the outer Play
    // restored its own 0.5 on the way out, it would overwrite the 2 set in the callback.
    ASSERT_EQ(next, module);
    EXPECT_EQ(next->translationDelay, 2);
    EXPECT_THAT(stage.transform()->position(), IsNear(Vector3(3, 0, 0)));
}

TEST(LinkingLine, InstantSpeedsConnectInOneFrameAndDisconnectAtOnce)
{
    MovementStage stage;
    const auto module = stage.movement->GetModule<EffectMoveLineRendererModule>();
    // No speeds are set, so the defaults apply, and with them the line covers its whole length in
    // one step.
    module->SetPositions({0, 0, 0}, {0, 0, 5});
    module->StartConnect();
    stage.Step(0.02f);
    EXPECT_EQ(module->lineState(), LinkEffectState::Connected);
    ASSERT_EQ(stage.collisions.size(), 1u);
    EXPECT_EQ(stage.collisions[0], std::pair(Vector3(0, 0, 0), Vector3(0, 0, 5)));
    EXPECT_EQ(module->currentEndPosition(), Vector3(0, 0, 5));
    // No Step follows: state, timeout and disabling must all be finished when this call returns.
    module->StartDisconnect();
    EXPECT_EQ(module->lineState(), LinkEffectState::Disconnected);
    ASSERT_EQ(stage.timeouts.size(), 1u);
    EXPECT_FALSE(stage.movement->enabled());
}

TEST(LinkingLine, ADyingEntityDisconnectsAndTheLineShrinksBackBeforeTheEffectEnds)
{
    MovementStage stage;
    const auto source = MakeTarget({0, 0, 0});
    const auto destination = MakeTarget({0, 0, 4});
    const auto module = stage.movement->GetModule<EffectMoveLineRendererModule>();
    module->connectSpeed = 10;
    module->disconnectSpeed = 10;
    // Both offsets lift the line by 1, so its ends are expected at y = 1 although SetPositions
    // passes points at y = 0.
    module->SetTarget(source->entityPtr(), {0, 1, 0}, destination->entityPtr(), {0, 1, 0});
    module->SetPositions({0, 0, 0}, {0, 0, 4});
    module->StartConnect();
    stage.Step(0.2f);
    // Speed 10 for 0.2 s makes 2 of the 4 units; the second step makes the rest and connects.
    EXPECT_THAT(module->currentEndPosition(), IsNear(Vector3(0, 1, 2)));
    EXPECT_EQ(module->lineState(), LinkEffectState::Connecting);
    stage.Step(0.2f);
    EXPECT_EQ(module->lineState(), LinkEffectState::Connected);
    EXPECT_EQ(stage.collisions.size(), 1u);
    destination->MoveTo({0, 0, 6});
    stage.Step(0.1f);
    // Once connected, the end sits on its target: it goes from 4 to 6 in a single 0.1 s step,
    // where the connect speed would allow only 1 unit.
    EXPECT_THAT(module->currentEndPosition(), IsNear(Vector3(0, 1, 6)));

    destination->Die();
    stage.Step(0.2f);
    EXPECT_EQ(module->lineState(), LinkEffectState::Disconnecting);
    // The line shrinks from the last known end: 6 - 10 * 0.2 = 4. No timeout may be reported while
    // some length is left.
    EXPECT_THAT(module->currentEndPosition(), IsNear(Vector3(0, 1, 4)));
    EXPECT_TRUE(stage.timeouts.empty());
    ASSERT_TRUE(TestSupport::StepUntil([&] {
        // This loop does not go through stage.Step, so the clock has to be moved here or the line
        // would stop shrinking.
        stage.clock->Update(0.1f);
        return !stage.timeouts.empty();
    }));
    EXPECT_FALSE(stage.movement->enabled());
}

TEST(LinkingLine, ARecycledModuleForgetsItsOffsetsAndEntities)
{
    MovementStage stage;
    const auto source = MakeTarget({0, 0, 0});
    const auto module = stage.movement->GetModule<EffectMoveLineRendererModule>();
    // Offsets that would show if they survived recycling: the start would read (1, 3, 0) and the
    // end (2, 0, 3).
    module->SetTarget(source->entityPtr(), {0, 3, 0}, source->entityPtr(), {0, 0, 3});
    stage.movement->DisableGameComponent();
    stage.movement->EnableGameComponent();
    const auto next = stage.movement->GetModule<EffectMoveLineRendererModule>();
    ASSERT_EQ(next, module);
    next->SetPositions({1, 0, 0}, {2, 0, 0});
    EXPECT_EQ(next->startPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(next->endPosition(), Vector3(2, 0, 0));
    next->StartConnect();
    source->MoveTo({9, 9, 9}); // No longer followed.
    stage.Step(0.02f);
    EXPECT_EQ(next->startPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(next->currentEndPosition(), Vector3(2, 0, 0));
}

TEST(LinkingLine, ALineWithoutAnimationsRunsItsUpdatesAsNoOps)
{
    MovementStage stage;
    const auto module = stage.movement->GetModule<EffectMoveLineRendererModule>();
    stage.movement->OnAssetLoaded();
    // No line is registered, so these calls have nothing to work on. They must return without
    // ending the effect.
    module->UpdateLineRenderers();
    module->UpdateAfterRegisterLineRenderers();
    module->InvokeEndLinkEvent();
    EXPECT_TRUE(stage.movement->enabled());
}

TEST(TowardsMovement, ReachesItsEndAfterItsDurationAndStaysThere)
{
    MovementStage stage;
    const auto towards = stage.holder->AddComponent<EffectTowardsMovementBehaviour>();
    // The stage prepares only its own movement component, so this one is woken and given the clock
    // by hand.
    towards->AwakeGameComponent();
    towards->setLocalTime(stage.clock);
    towards->Play({0, 0, 0}, {4, 0, 0}, 0.5f);
    // The facing is set by Play itself, before any time has passed.
    EXPECT_THAT(stage.transform()->forward(), IsNear(Vector3::right));
    stage.Step(0.25f);
    EXPECT_THAT(stage.transform()->position(), IsNear(Vector3(2, 0, 0)));
    stage.Step(0.25f);
    EXPECT_THAT(stage.transform()->position(), IsNear(Vector3(4, 0, 0)));
    // Time is now 0.75 of a 0.5 s flight. Unclamped progress of 1.5 would put the holder at x = 6.
    stage.Step(0.25f);
    EXPECT_THAT(stage.transform()->position(), IsNear(Vector3(4, 0, 0)));

    // A duration of zero leaves no progress to divide out; the end must be reached on the first
    // update, even one that takes no time.
    towards->Play({0, 0, 0}, {1, 0, 0}, 0);
    stage.Step(0);
    EXPECT_EQ(stage.transform()->position(), Vector3(1, 0, 0));
}
} // namespace
} // namespace Palomir::EffectSystem::Tests
