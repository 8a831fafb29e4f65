/*
 * Runs the whole path with a real manager, pools and packaged templates: a request is played from
 * the spawn pool or by instantiating, its template usually arrives some frames later, and the
 * effect ends by time, fade-out or stop. Several tests take both roads, since a pooled template
 * must return to its pool while an instantiated one must be destroyed. Run() between playing and
 * checking lets loads and timed ends advance. The last tests tear down the manager and the pools
 * in different orders with effects still alive.
 */
#include "ContentSupport/TestContent.h"
#include "EffectSystem/Runtime/Manager/EffectSystemLocator.h"
#include "EffectSystem/Runtime/Manager/IEffectWorld.h"
#include "EffectSystem/Runtime/Manager/PmrEffectManager.h"
#include "EffectSystem/Runtime/Motion/EM_MotionBehaviour.h"
#include "EffectSystem/Runtime/Motion/IEM_DelayInactiveSceneObject.h"
#include "EffectSystem/Runtime/Movement/EffectMovementBehaviourModuleAbstract.h"
#include "EffectSystem/Runtime/Movement/EffectMovementGenericBehaviour.h"
#include "EffectSystem/Runtime/Templates/PmrEffectAssetBehaviour.h"
#include "EffectSystem/Tests/EffectStage.h"
#include "Engine/Documents/Documents.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "PoolSystem/Runtime/Loading/AssetPoolLoadRequest.h"
#include "PoolSystem/Tests/PoolStage.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Palomir::EffectSystem
{

namespace
{

using namespace TestSupport;

constexpr const char* k_Spark = "Assets/Effects/Spark.template";
constexpr const char* k_Plain = "Assets/Effects/Plain.template";
// Names the pool, its scene object and the pool asked for in a request.
// QuitWithAPooledEffectAlive() finds the scene object by it.
constexpr const char* k_PoolName = "[Pool]GameEffect";

/// The delayed deactivation of the packaged template, which counts how often a fade-out started it.
class FadeoutCounter : public EM_MotionBehaviour, public IEM_DelayInactiveSceneObject
{
public:
    // The count outlives a fixture and is not set back, so a test reads it first and compares the
    // difference.
    static int& starts() { return Immortal<int, FadeoutCounter>(); }

    void DelayInactive() override { ++starts(); }
};

PMR_REFLECT(FadeoutCounter, EM_MotionBehaviour)
{
}

/// A module that moves nothing; a test makes it collide.
class StillModule : public EffectMovementBehaviourModuleAbstract
{
public:
    void EnableModule() override {}
    Vector3 startPosition() const override { return {}; }
    Vector3 endPosition() const override { return {}; }
    Vector3 currentEndPosition() const override { return {}; }
};

PMR_REFLECT(StillModule, EffectMovementBehaviourModuleAbstract)
{
}

/// A packaged effect template, a spawn pool, the holder pool and a real manager, as a game sets them up.
class EffectPackage : public testing::Test
{
protected:
    // The members below are built before this body runs, so the log already listens and both pools
    // exist when the services are installed.
    EffectPackage()
    {
        const Ref<SceneObject> template_ = SceneObject::CreateTemplate("Spark");
        template_->AddComponent<PmrEffectAssetBehaviour>();
        template_->AddComponent<FadeoutCounter>();
        SceneObject::Create("Glow", template_->transform())->AddComponent<MeshRenderer>();
        content.Add(k_Spark, Documents::WriteAsset(template_));
        content.Add(k_Plain, Documents::WriteAsset(SceneObject::CreateTemplate("Plain")));
        content.StartOffline();
        manager->setRootTransform(SceneObject::Create("EffectRoot")->transform());
        EffectSystemLocator::SetService(Ref<IEffectManager>(manager));
        EffectSystemLocator::SetService(Ref<IEffectWorld>(New<PmrEffectWorld>("EffectHolders")));
        info->assetPath = k_Spark;
    }

    Ref<PmrPlayEffectParameter> Request(bool fromPool, int lifetimeMs = 0) const
    {
        const auto request = New<PmrPlayEffectParameter>();
        request->setEffectInfo(info);
        // -1 lies outside the levels, so TestEffectInfo answers with its main assetPath.
        request->setLODLevel(-1);
        request->setLifeTimeType(static_cast<int>(LifeTimeType::Custom));
        request->setLifetime(lifetimeMs);
        request->setLoadFromPool(fromPool);
        request->setSpawnPoolName(k_PoolName);
        return request;
    }

    Ref<EffectObject> Play(bool fromPool, int lifetimeMs = 0) const
    {
        Ref<EffectObject> effect;
        EXPECT_TRUE(manager->PlayEffect(effect, Request(fromPool, lifetimeMs)));
        return effect;
    }

    /// Frames as the game runs them: the manager polled in each.
    void Run(int frames) const
    {
        for (int frame = 0; frame < frames; ++frame)
        {
            StepFrame();
            manager->OnUpdate();
        }
    }

    /// Quits as a scene unload does: the scene's roots go in their order, here the first `before` of the pools
    /// (holders first or not), then the owner of the manager, then the rest.
    void QuitWithAPooledEffectAlive(bool holdersFirst, int before)
    {
        const Ref<EffectObject> effect = Play(true);
        Run(3);
        // Without a pooled template in use there would be nothing to give back to a destroyed
        // pool, and the quit would prove little.
        ASSERT_TRUE(effect->pooledAssetModule().hasPooledAsset());
        int ends = 0;
        effect->onDestroyEffectAction = [&ends](int) { ++ends; };
        const Ref<SceneObject> holderPool = holders->sceneObject();
        const Ref<SceneObject> spawnPool =
            Scenes::FindActiveObject([](SceneObject& object) { return object.name() == k_PoolName; });
        ASSERT_TRUE(spawnPool);
        const std::vector<Ref<SceneObject>> pools =
            holdersFirst ? std::vector{holderPool, spawnPool} : std::vector{spawnPool, holderPool};
        // With before = 1 only the first pool goes ahead of the manager and the loop further down
        // takes the other; with 2 both are gone and that loop does nothing.
        for (int index = 0; index < before; ++index)
        {
            DestroyImmediate(pools[static_cast<size_t>(index)]);
        }
        // The live effect ends in here, when the pools its holder and template came from may
        // already be destroyed. It must cope with that and still report its end exactly once.
        EXPECT_NO_THROW(manager->OnDestroy());
        EXPECT_EQ(manager->effectObjectCount(), 0);
        EXPECT_EQ(ends, 1);
        for (int index = before; index < 2; ++index)
        {
            DestroyImmediate(pools[static_cast<size_t>(index)]);
        }
        StepFrame();
        EXPECT_THAT(log.errors(), testing::IsEmpty());
    }

    int TemplatesOut() const
    {
        // Templates in use are those of the pool that are not despawned: with 1 in total and 1
        // despawned, 0 are out. If no template pool exists yet, the answer is 0 too.
        const Ref<TemplatePool> templates = pool->GetTemplatePool(k_Spark);
        return templates ? templates->totalCount() - templates->despawnedCount() : 0;
    }

    // Declared first, so it is built first and destroyed last, and is there during the setup and
    // teardown of the other members.
    LogCapture log;
    TestContent content;
    const Ref<SpawnPool> pool = [] {
        const auto named = New<SpawnPool>();
        named->poolName = k_PoolName;
        return WakeSpawnPool(k_PoolName, named);
    }();
    const Ref<TransformIntKeyPool> holders = SceneObject::Create("EffectHolders")->AddComponent<TransformIntKeyPool>();
    const Ref<PmrEffectManager> manager = New<PmrEffectManager>();
    const Ref<TestEffectInfo> info = New<TestEffectInfo>();
};

TEST_F(EffectPackage, PlaysOnBothRoadsUntilItsTimedEnd)
{
    for (const bool fromPool : {true, false})
    {
        const Ref<EffectObject> effect = Play(fromPool, 300);
        Run(3);
        ASSERT_TRUE(effect->hasRendererObject()) << fromPool;
        // Held separately, because the effect lets go of its template when it ends and the last
        // check still needs it.
        const Ref<PmrEffectAssetBehaviour> template_ = effect->effectAssetBehaviour();
        EXPECT_EQ(template_->transform()->parent(), effect->cachedTransform());
        EXPECT_EQ(template_->awakeState(), AwakeState::eAwake);
        EXPECT_EQ(effect->pooledAssetModule().hasPooledAsset(), fromPool);
        EXPECT_EQ(TemplatesOut(), fromPool ? 1 : 0);
        Run(20);
        EXPECT_FALSE(manager->ContainsEffect(effect->handle())) << fromPool;
        EXPECT_EQ(TemplatesOut(), 0);
        StepFrame();
        EXPECT_EQ(static_cast<bool>(template_), fromPool); // Pooled: kept for reuse; instantiated: destroyed.
    }
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(EffectPackage, FadesOutThroughTheTemplatesDelayedDeactivation)
{
    info->fadeout = 0.2f;
    for (const bool fromPool : {true, false})
    {
        const Ref<EffectObject> effect = Play(fromPool);
        Run(3);
        ASSERT_TRUE(effect->hasRendererObject());
        const int starts = FadeoutCounter::starts();
        effect->RequestSleep(true);
        // The sleep starts the template's own delayed deactivation at once, but the effect stays
        // with the manager for the 0.2 s: still there after 5 frames, gone after 12 more.
        EXPECT_EQ(FadeoutCounter::starts(), starts + 1);
        Run(5);
        EXPECT_TRUE(manager->ContainsEffect(effect->handle()));
        Run(12);
        EXPECT_FALSE(manager->ContainsEffect(effect->handle()));
    }
    EXPECT_EQ(TemplatesOut(), 0);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(EffectPackage, ReturnsATemplateThatArrivesAfterItsEffectStopped)
{
    Run(1);
    const int holdersBefore = holders->TransformCount();
    for (const bool fromPool : {true, false})
    {
        const Ref<EffectObject> effect = Play(fromPool);
        int destroyed = 0;
        effect->onDestroyEffectAction = [&](int) { ++destroyed; };
        // Stopped before a frame has run, with the load still pending. The end is reported now,
        // and the template that turns up during Run(3) must not be attached to the ended effect.
        EXPECT_TRUE(manager->StopEffect(effect->handle()));
        EXPECT_EQ(destroyed, 1);
        Run(3);
        EXPECT_FALSE(effect->hasRendererObject());
        EXPECT_EQ(effect->cachedTransform()->childCount(), 0);
    }
    EXPECT_EQ(TemplatesOut(), 0);
    EXPECT_EQ(pool->GetTemplatePool(k_Spark)->despawnedCount(), 1);
    // Two plays but only one more holder, as the second play took the one that the first gave
    // back.
    EXPECT_EQ(holders->TransformCount(), holdersBefore + 1);
    const auto instances = manager->rootTransform()->GetComponentsInChildren<PmrEffectAssetBehaviour>(true);
    EXPECT_TRUE(instances.empty()); // The late instance was destroyed, not parented anywhere.
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(EffectPackage, EndsAnEffectWhoseTemplateHasNoEffectComponentAndPutsTheTemplateBack)
{
    info->assetPath = k_Plain;
    for (const bool fromPool : {true, false})
    {
        const Ref<EffectObject> effect = Play(fromPool);
        // Read now, because handle() turns to 0 when the effect ends.
        const int handle = effect->handle();
        Run(3);
        EXPECT_FALSE(manager->ContainsEffect(handle)) << fromPool;
    }
    const Ref<TemplatePool> templates = pool->GetTemplatePool(k_Plain);
    ASSERT_TRUE(templates);
    EXPECT_EQ(templates->totalCount(), 1);
    EXPECT_EQ(templates->despawnedCount(), 1); // Back in its pool, not left under the holder.
    StepFrame();
    EXPECT_EQ(manager->rootTransform()->Find("Plain"), nullptr);
    EXPECT_EQ(SceneObject::Find("Plain"), nullptr); // The instantiated one was destroyed.
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(EffectPackage, LeavesTheHolderOfAnEffectThatEndedWithinItsPlayInThePool)
{
    info->assetPath = k_Plain;
    Play(true);
    Run(3); // The template pool now holds the template, so a spawn can answer within the call.
    // A static setting that outlives this test, so it is set to 4 again at the end.
    AssetPoolLoadRequest::instantiateHitMaxCount = 0;
    const Ref<Transform> parent = SceneObject::Create("Unit")->transform();
    Ref<EffectObject> effect;
    // The play succeeds although the effect is over before the call returns. By then the holder is
    // back in the pool, so the parent and the position (1, 2, 3) must not be applied, or a pooled
    // holder would be left under a foreign parent.
    EXPECT_TRUE(manager->PlayEffect(effect, Request(true), parent, Vector3(1, 2, 3), Quaternion::identity, true));
    EXPECT_EQ(effect->handle(), 0); // Ended at once: its template has no effect component.
    EXPECT_EQ(effect->cachedTransform()->parent(), manager->rootTransform());
    EXPECT_THAT(effect->cachedTransform()->localPosition(), IsNear(Vector3(0, 0, 0)));
    const Ref<EffectObject> ui = manager->PlayUIEffect(Request(true), parent, false);
    EXPECT_EQ(ui->cachedTransform()->parent(), manager->rootTransform());
    EXPECT_EQ(parent->childCount(), 0);
    AssetPoolLoadRequest::instantiateHitMaxCount = 4;
}

TEST_F(EffectPackage, LetsACollisionCallbackStopItsEffectAndPlayAnotherOnTheSameHolder)
{
    const Ref<EffectObject> effect = Play(true);
    Run(3);
    ASSERT_TRUE(effect->hasRendererObject());
    const Ref<EffectMovementGenericBehaviour> movement = effect->GetEffectMovementGenericBehaviour();
    const Ref<StillModule> module = movement->GetModule<StillModule>();
    EXPECT_TRUE(effect->StartConnectLineRenderer()); // Not a line module: nothing to link, but a generic movement.
    int next = 0;
    // Runs inside DOCollision(). The stop gives the holder back before the play takes one, so both
    // uses share one EffectObject, and whatever carries on after the callback meets the new effect
    // instead of the old.
    movement->onCollision = [&](Vector3, Vector3) {
        manager->StopEffect(effect->handle());
        next = Play(true)->handle();
    };
    module->DOCollision({0, 0, 0}, {1, 0, 0});
    ASSERT_NE(next, 0);
    Ref<EffectObject> played;
    ASSERT_TRUE(manager->FindEffect(next, played)); // The collision's end did not destroy the new effect.
    EXPECT_EQ(played, effect);
    Run(3);
    EXPECT_TRUE(played->hasRendererObject());
    EXPECT_FALSE(played->StartConnectLineRenderer()); // The detach left no active movement.
    manager->StopEffect(next);
    Run(1);
    EXPECT_EQ(TemplatesOut(), 0);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(EffectPackage, PutsEveryTemplateAndHolderBackAfterAThousandPlaysAndStops)
{
    std::vector<int> handles;
    for (int play = 0; play < 1000; ++play)
    {
        // A third end by their life time; of the others, half are stopped while loading and half once running.
        const bool timed = play % 3 == 0;
        // Even plays use the pool, odd ones instantiate. In the first round of eight, plays 0, 3
        // and 6 end by their 40 ms, plays 1, 4 and 5 are stopped at once, and plays 2 and 7 are
        // kept in handles.
        const int handle = Play(play % 2 == 0, timed ? 40 : 0)->handle();
        if (!timed && play % 4 < 2)
        {
            manager->StopEffect(handle);
        }
        else if (!timed)
        {
            handles.push_back(handle);
        }
        // Two frames pass before the kept ones are stopped together. 1000 is a multiple of 8, so
        // the last round is emptied here as well.
        if (play % 8 == 7)
        {
            Run(2);
            manager->StopEffect(handles);
            handles.clear();
        }
    }
    Run(8);
    manager->StopAllEffect();
    Run(2);
    EXPECT_EQ(manager->effectObjectCount(), 0);
    EXPECT_EQ(TemplatesOut(), 0);
    const auto awakeHolders = manager->rootTransform()->GetComponentsInChildren<EffectObjectBehavoiur>(false);
    // A holder given back is inactive, so an active one under the root would belong to an effect
    // that had not ended.
    EXPECT_TRUE(awakeHolders.empty());
    const auto allHolders = manager->rootTransform()->GetComponentsInChildren<EffectObjectBehavoiur>(true);
    // The pool's own count matches the holders under the root, so none has gone astray.
    EXPECT_EQ(static_cast<int>(allHolders.size()), holders->TransformCount());
    // Reused, not made anew: no more than the effects live at once, which the timed ones raise to a few rounds' worth.
    EXPECT_LE(allHolders.size(), 40u);
    EXPECT_LE(pool->GetTemplatePool(k_Spark)->totalCount(), 40);
    EXPECT_TRUE(manager->rootTransform()->GetComponentsInChildren<PmrEffectAssetBehaviour>(true).empty());
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(EffectPackage, QuitsCleanlyWhenTheHolderPoolGoesFirst)
{
    // Order: holder pool, spawn pool, manager.
    QuitWithAPooledEffectAlive(true, 2);
}

TEST_F(EffectPackage, QuitsCleanlyWhenTheSpawnPoolGoesFirst)
{
    // Order: spawn pool, holder pool, manager.
    QuitWithAPooledEffectAlive(false, 2);
}

TEST_F(EffectPackage, QuitsCleanlyWhenOnlyTheHolderPoolIsGone)
{
    // Order: holder pool, manager, spawn pool.
    QuitWithAPooledEffectAlive(true, 1);
}

TEST_F(EffectPackage, QuitsCleanlyWhenOnlyTheSpawnPoolIsGone)
{
    // Order: spawn pool, manager, holder pool.
    QuitWithAPooledEffectAlive(false, 1);
}

TEST_F(EffectPackage, QuitsCleanlyWhenAnEffectsEndStopsAnotherWhosePoolsAreGone)
{
    const Ref<EffectObject> first = Play(true);
    const Ref<EffectObject> second = Play(true);
    Run(3);
    ASSERT_TRUE(second->pooledAssetModule().hasPooledAsset());
    std::vector<int> ends;
    // Copied while the effect is live, because handle() reads 0 once it has ended.
    const int secondHandle = second->handle();
    first->onDestroyEffectAction = [&](int handle) {
        ends.push_back(handle);
        // Ends the second effect while the manager is still ending the first. It must not end
        // again when its own turn comes, so ends holds each handle once, first before second.
        manager->StopEffect(secondHandle);
    };
    second->onDestroyEffectAction = [&ends](int handle) { ends.push_back(handle); };
    const int firstHandle = first->handle();
    DestroyImmediate(holders->sceneObject());
    EXPECT_NO_THROW(manager->OnDestroy());
    EXPECT_EQ(ends, (std::vector{firstHandle, secondHandle}));
    EXPECT_EQ(manager->effectObjectCount(), 0);
    StepFrame();
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

} // namespace

} // namespace Palomir::EffectSystem
