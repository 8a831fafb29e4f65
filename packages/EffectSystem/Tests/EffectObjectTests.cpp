/*
 * Takes effect objects through their life: played by a manager that starts no load, given a
 * template by hand through LoadAssetFinish(), then put to sleep or destroyed. The stage's requests
 * all point to one configuration row, info, so a test changes it before playing. Handles count up
 * from 1 in a fresh stage and fall back to 0 when an effect ends. The holder is reused, so some
 * tests play twice to see that nothing of the first use remains.
 */
#include "Core/Runtime/Clocks/PmrTime.h"
#include "EffectStage.h"
#include "EffectSystem/Runtime/Motion/EM_MotionBehaviour.h"
#include "EffectSystem/Runtime/Movement/EffectMoveBase.h"
#include "EffectSystem/Runtime/Movement/EffectMovementEventHandler.h"
#include "EffectSystem/Runtime/Templates/ParticleSystemLifeController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/SortingLayer.h"
#include "TestSupport/Frames.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Palomir::EffectSystem
{

namespace
{

using namespace TestSupport;

/// A motion component that records the clock it was given.
class ClockReader : public EM_MotionBehaviour
{
};

PMR_REFLECT(ClockReader, EM_MotionBehaviour)
{
}

class TestMove : public EffectMoveBase
{
public:
    bool HasCollisionEvent() const override { return true; }
};

PMR_REFLECT(TestMove, EffectMoveBase)
{
}

struct EffectObjects : testing::Test
{
    /// Plays and hands in a fresh life-controller template, as the instantiate road does.
    std::pair<Ref<EffectObject>, Ref<ParticleSystemLifeController>>
    PlayWithTemplate(const Ref<IPmrPlayEffectParameter>& request)
    {
        const Ref<EffectObject> effect = stage.Play(request);
        const auto template_ = EffectStage::MakeTemplate<ParticleSystemLifeController>();
        effect->LoadAssetFinish(effect->handle(), template_->sceneObject());
        return {effect, template_};
    }

    EffectStage stage;
};

// Type 0 takes the configured time only, type 2 the requested time only, and type 1 the configured
// time, then the requested one, then 2 seconds. Milliseconds become seconds, and -1 means endless:
// type 1 with 1500 configured and 300 requested gives 1.5, type 2 with 900 configured and 0
// requested gives -1.
TEST_F(EffectObjects, PickTheirLifeTimeByTheRequestsType)
{
    struct Case
    {
        int type;
        int configMs;
        int requestMs;
        float lifetime;
    };
    for (const Case& c : {Case{0, 0, 500, -1.0f}, Case{0, 800, 0, 0.8f}, Case{1, 0, 0, 2.0f}, Case{1, 1500, 300, 1.5f},
                          Case{1, 0, 300, 0.3f}, Case{2, 900, 700, 0.7f}, Case{2, 900, 0, -1.0f}})
    {
        stage.info->lifetimeMs = c.configMs;
        const Ref<EffectObject> effect = stage.Play(stage.Request(c.type, c.requestMs));
        EXPECT_FLOAT_EQ(effect->lifetime, c.lifetime) << c.type << " " << c.configMs << " " << c.requestMs;
        const bool timed = c.lifetime > 0.0f;
        EXPECT_EQ(stage.manager->delayDestroyCount(), timed ? 1 : 0) << c.type;
        // Ending the effect also removes its pending destruction, so the next case counts from 0
        // again.
        effect->DestroyEffect();
    }
}

TEST_F(EffectObjects, OfAnUnknownLifeTimeTypeAreEndlessOnAReusedHolder)
{
    stage.info->lifetimeMs = 1000;
    // This first use leaves a holder that had a life of 1.0 s. Type 7 below has to write -1
    // itself, or the reused holder would keep that 1.0.
    stage.Play(stage.Request(0))->DestroyEffect();
    const Ref<EffectObject> effect = stage.Play(stage.Request(7, 400));
    EXPECT_FLOAT_EQ(effect->lifetime, -1.0f);
    EXPECT_EQ(stage.manager->delayDestroyCount(), 0);
}

TEST_F(EffectObjects, WireUpAndWakeTheirTemplateWithTheRemainingLife)
{
    stage.info->lifetimeMs = 2000;
    const auto request = stage.Request(0);
    request->setAdditivityAnimationSpeed(0.5f);
    const Ref<EffectObject> effect = stage.Play(request);
    // Half of the 2 s life passes before the template arrives, so the template wakes with about 2
    // - 1 = 1 s.
    StepSeconds(1.0f);
    const auto template_ = EffectStage::MakeTemplate<ParticleSystemLifeController>();
    // Added before LoadAssetFinish(), which passes the request's additive speed of 0.5 on to the
    // motion component.
    const auto motion = template_->sceneObject()->AddComponent<ClockReader>();
    std::vector<int> finished;
    effect->AddAssetLoadFinishAction(
        [&](const Ref<EffectObject>& loaded, const Ref<PmrEffectAssetBehaviour>& behaviour) {
            finished.push_back(loaded->handle());
            EXPECT_EQ(behaviour, template_);
        });
    effect->LoadAssetFinish(effect->handle(), template_->sceneObject());

    EXPECT_TRUE(effect->hasRendererObject());
    EXPECT_EQ(template_->transform()->parent(), effect->cachedTransform());
    EXPECT_EQ(template_->awakeState(), AwakeState::eAwake);
    EXPECT_NEAR(template_->lifetime(), 1.0f, 0.03f);
    EXPECT_FLOAT_EQ(motion->additivityTimeScale(), 0.5f);
    EXPECT_THAT(finished, testing::ElementsAre(1));
    effect->OnAssetLoadFinish(template_); // One-shot.
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(EffectObjects, WakeALateTemplateWithTheFullLifeWhenAlmostNoneRemains)
{
    stage.info->lifetimeMs = 2000;
    const Ref<EffectObject> effect = stage.Play(stage.Request(0));
    // Only 2 - 1.995 = 0.005 s is left, which counts as almost none, so life becomes the whole 2
    // s.
    StepSeconds(1.995f);
    float life = 0.0f;
    effect->InitializeEffectLifetime(life);
    EXPECT_FLOAT_EQ(life, 2.0f);
    EXPECT_FALSE(effect->IsTimeout(2.0f));
}

TEST_F(EffectObjects, EndATemplateWithoutTheEffectComponentTogetherWithTheEffect)
{
    const Ref<EffectObject> effect = stage.Play(stage.Request());
    // Without a PmrEffectAssetBehaviour there is nothing to wire up, and the effect ends inside
    // LoadAssetFinish(). The manager's count is 0 at once; the object itself is checked a frame
    // later.
    const Ref<SceneObject> plain = SceneObject::Create("Plain");
    effect->LoadAssetFinish(effect->handle(), plain);
    EXPECT_EQ(stage.manager->effectObjectCount(), 0);
    StepFrame();
    EXPECT_FALSE(plain); // Destroyed, not left in the scene.
    EXPECT_TRUE(effect->isDead);
}

TEST_F(EffectObjects, EndOnceReturningTheirHolderAndInvalidatingTheirPointers)
{
    auto [effect, template_] = PlayWithTemplate(stage.Request());
    // Kept from the first use to the end, to show that it stays invalid even when the same holder
    // is live again under handle 2.
    const Ref<EffectPtr> pointer = effect->effectPtr();
    std::vector<int> destroyed;
    effect->onDestroyEffectAction = [&](int handle) { destroyed.push_back(handle); };
    EXPECT_TRUE(pointer->isTargetVaild());
    EXPECT_EQ(pointer->cachedTransform(), effect->cachedTransform());

    effect->DestroyEffect();
    // The callback still gets handle 1, although handle() reads 0 afterwards.
    EXPECT_THAT(destroyed, testing::ElementsAre(1));
    EXPECT_FALSE(pointer->isTargetVaild());
    EXPECT_EQ(effect->handle(), 0);
    EXPECT_FALSE(effect->hasRendererObject());
    EXPECT_FALSE(effect->cachedSceneObject()->activeSelf());
    EXPECT_EQ(effect->cachedTransform()->parent(), stage.manager->rootTransform());
    StepFrame();
    EXPECT_FALSE(template_); // An instantiated template is destroyed.

    effect->DestroyEffect(); // Already dead: logged with handle 0, nothing else.
    EXPECT_EQ(stage.log.Count("Effect is already Destroy 0"), 1);
    EXPECT_EQ(destroyed.size(), 1u);

    const Ref<EffectObject> again = stage.Play(stage.Request());
    EXPECT_EQ(again, effect); // The holder is reused.
    EXPECT_EQ(again->handle(), 2);
    EXPECT_TRUE(again->effectPtr()->isTargetVaild());
    EXPECT_FALSE(pointer->isTargetVaild());
}

TEST_F(EffectObjects, SleepOnceAndFadeOutByTheirConfiguration)
{
    stage.info->fadeout = 0.5f;
    auto [effect, template_] = PlayWithTemplate(stage.Request());
    const Ref<Transform> node = SceneObject::Create("Node")->transform();
    // Moved away from the manager's root so that the return there on sleep can be seen.
    effect->cachedTransform()->SetParent(node);
    effect->RequestSleep(true);
    EXPECT_FALSE(effect->isAwaken);
    EXPECT_EQ(effect->cachedTransform()->parent(), stage.manager->rootTransform());
    // With a fade-out of 0.5 s the effect gets one pending destruction and stays known to the
    // manager until then. The second request comes when it is already asleep and must not add
    // another.
    EXPECT_EQ(stage.manager->delayDestroyCount(), 1);
    effect->RequestSleep(true);
    EXPECT_EQ(stage.manager->delayDestroyCount(), 1);
    EXPECT_TRUE(stage.manager->ContainsEffect(1));
}

TEST_F(EffectObjects, ForgetTheirMovementHandlerWhenDetachedSoAnOldMovementCannotEndTheNextUse)
{
    const Ref<EffectObject> effect = stage.Play(stage.Request());
    const Ref<TestMove> move = effect->AddAttachMovement<TestMove>();
    EXPECT_EQ(move->owner(), effect);
    EXPECT_EQ(effect->AddAttachMovement<TestMove>(), move); // Reused, not added again.
    const Ref<EffectMovementEventHandler> handler = effect->movementEventHandler();
    handler->Register(move);
    effect->DestroyEffect();
    // The link is cut on the handler itself, so whoever still holds it cannot reach the effect
    // through it.
    EXPECT_EQ(handler->owner(), nullptr);
    EXPECT_FALSE(move->enabled());
    EXPECT_FALSE(move->onCollision); // Detaching cleared the callbacks.

    const Ref<EffectObject> next = stage.Play(stage.Request());
    // The holder must be the same object for the next check to mean anything: a stale handler
    // still tied to it would end this second use.
    ASSERT_EQ(next, effect);
    handler->OnCollision({}, {}); // The earlier use's handler: ignored.
    EXPECT_TRUE(next->isAwaken);
    EXPECT_NE(next->movementEventHandler(), handler);
    EXPECT_EQ(next->movementEventHandler()->owner(), next);
}

TEST_F(EffectObjects, ApplyExplicitSortingAndLayersToTheirTemplatesRenderers)
{
    SortingLayer::Add("Effects");
    const auto request = stage.Request();
    request->setLayer(5);
    const Ref<EffectObject> effect = stage.Play(request);
    effect->SetSortOrder("", 3); // Ignored.
    EXPECT_FALSE(effect->sortOrderModule().resetSort);
    effect->SetSortOrder("Effects", 3);
    const auto template_ = EffectStage::MakeTemplate();
    // Added before the template is handed in, because LoadAssetFinish() applies the layer and
    // sorting to the renderers below it.
    const auto renderer = SceneObject::Create("Mesh", template_->transform())->AddComponent<MeshRenderer>();
    effect->LoadAssetFinish(effect->handle(), template_->sceneObject());
    EXPECT_EQ(renderer->sortingLayerName(), "Effects");
    EXPECT_EQ(renderer->sortingOrder, 0); // The order is not applied.
    EXPECT_EQ(renderer->sceneObject()->layer(), 5);

    // The same request plays again without SetSortOrder(). Layer 5 comes from the request and is
    // applied here too, while the sorting was set on the first effect alone.
    const auto plain = stage.Play(request);
    const auto second = EffectStage::MakeTemplate();
    const auto other = SceneObject::Create("Mesh", second->transform())->AddComponent<MeshRenderer>();
    plain->LoadAssetFinish(plain->handle(), second->sceneObject());
    EXPECT_EQ(other->sortingLayerName(), "Default");
    EXPECT_EQ(other->sceneObject()->layer(), 5);
}

TEST_F(EffectObjects, ScaleTheirTemplateByDistanceAndTimeByTheirClock)
{
    const auto clock = PmrTime::Get();
    clock->setTimeScale(2.0f);
    const auto request = stage.Request();
    request->setLocalTime(clock);
    request->setAdditivityTimeScale(0.5f);
    const Ref<EffectObject> effect = stage.Play(request);
    effect->SetDistanceZScale(3.0f); // Kept until the template arrives.
    const auto template_ = EffectStage::MakeTemplate();
    effect->LoadAssetFinish(effect->handle(), template_->sceneObject());
    EXPECT_THAT(template_->transform()->localScale(), IsNear(Vector3(1, 1, 3)));
    // The clock's scale and the additive one are summed: 2.0 + 0.5 = 2.5, where a product would
    // give 1.0.
    EXPECT_FLOAT_EQ(template_->timeScale(), 2.5f);

    clock->setTimeScale(1.0f);
    // A changed clock reaches the live template through this call: 1.0 + 0.5 = 1.5.
    stage.manager->RefreshTimeScale();
    EXPECT_FLOAT_EQ(template_->timeScale(), 1.5f);
    EXPECT_FLOAT_EQ(effect->effectAssetTimeScale(), 1.5f);
}

TEST_F(EffectObjects, SetNoAnimatorParameterWithoutTheLocatorsHashes)
{
    const Ref<EffectObject> effect = stage.Play(stage.Request());
    SceneObject::Create("Body", effect->cachedTransform())->AddComponent<Animator>();
    // The animator has no controller, so every parameter it is asked to set is logged as missing.
    const std::size_t before = stage.log.lines().size();
    // Both hashes must still be unset here; without them no parameter is tried and nothing is
    // logged.
    effect->SetAnimatorState(3, true);
    EXPECT_EQ(stage.log.lines().size(), before);
    EffectSystemLocator::setAnimationStateHash(Animator::StringToHash("State"));
    EffectSystemLocator::setAnimationStateTriggerHash(Animator::StringToHash("Go"));
    effect->SetAnimatorState(3, false);
    // False sets only the state, one logged line. True below sets the state and the trigger, two
    // more, hence 3 in all.
    EXPECT_EQ(stage.log.lines().size(), before + 1);
    effect->SetAnimatorState(3, true);
    EXPECT_EQ(stage.log.lines().size(), before + 3);
}

TEST_F(EffectObjects, ReportAHolderThatTheEngineDestroysWhileLive)
{
    // Timed, so that there is a pending destruction which must go away together with the holder.
    const Ref<EffectObject> effect = stage.Play(stage.Request(2, 1000));
    int destroyed = 0;
    effect->onDestroyEffectAction = [&](int) { ++destroyed; };
    // This bypasses DestroyEffect(). The effect must still report its end once, leave the manager
    // and count as dead.
    DestroyImmediate(effect->cachedSceneObject());
    EXPECT_EQ(stage.log.Count("[OnDestroy] Effect should Destroy From Pool 1"), 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(stage.manager->ContainsEffect(1));
    EXPECT_EQ(stage.manager->delayDestroyCount(), 0);
    EXPECT_TRUE(effect->isDead);
}

} // namespace

} // namespace Palomir::EffectSystem
