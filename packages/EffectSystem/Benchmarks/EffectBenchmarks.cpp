#include "BenchmarkSupport/Compare.h"
#include "EffectSystem/Runtime/Manager/EffectSystemLocator.h"
#include "EffectSystem/Runtime/Manager/IEffectWorld.h"
#include "EffectSystem/Runtime/Manager/PmrEffectManager.h"
#include "EffectSystem/Runtime/Motion/EM_MotionBehaviour.h"
#include "EffectSystem/Runtime/Templates/PmrEffectAssetBehaviour.h"
#include "EffectSystem/Tests/EffectStage.h"
#include "PoolSystem/Runtime/Loading/AssetPoolLoadRequest.h"
#include "PoolSystem/Tests/PoolStage.h"
#include "TestSupport/Frames.h"

#include <vector>

namespace Palomir::EffectSystem
{

namespace
{

constexpr const char* k_PoolName = "Effects";
constexpr const char* k_TemplateName = "Effect";

/// A motion component of the template, which takes the effect's clock on every play.
class Spinner : public EM_MotionBehaviour
{
};

PMR_REFLECT(Spinner, EM_MotionBehaviour)
{
}

/// A manager that prepares each effect's life but starts no load, so that a run measures the manager alone.
class UnloadedEffectManager : public PmrEffectManager
{
protected:
    bool PlayEffect_Impl(const Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request) override
    {
        effect->PrepareAssetLoad(request->effectInfo(), request);
        return true;
    }
};

/// The holder pool, a manager of class `Manager` and the effect world, installed; undone when it ends.
template <class Manager>
struct Installed
{
    Installed()
    {
        manager->setRootTransform(SceneObject::Create("EffectRoot")->transform());
        EffectSystemLocator::SetService(Ref<IEffectManager>(manager));
        EffectSystemLocator::SetService(Ref<IEffectWorld>(New<PmrEffectWorld>("EffectHolders")));
    }

    ~Installed()
    {
        manager->OnDestroy();
        DestroyImmediate(holders->sceneObject());
        DestroyImmediate(manager->rootTransform()->sceneObject());
        EffectSystemLocator::ResetForTests();
        TestSupport::StepFrame();
    }

    Ref<PmrPlayEffectParameter> Request(int lifetimeMs) const
    {
        const auto request = New<PmrPlayEffectParameter>();
        request->setEffectInfo(info);
        request->setLODLevel(-1);
        request->setLifeTimeType(static_cast<int>(LifeTimeType::Custom));
        request->setLifetime(lifetimeMs);
        return request;
    }

    const Ref<TransformIntKeyPool> holders = SceneObject::Create("EffectHolders")->AddComponent<TransformIntKeyPool>();
    const Ref<Manager> manager = New<Manager>();
    const Ref<TestEffectInfo> info = New<TestEffectInfo>();
};

/// One play and stop of an effect whose template waits in its spawn pool: the spawn, the template's set-up under its
/// holder and its wake, then the template back to its pool and the holder to its own.
void PlayAndStopFromAWaitingPool(benchmark::State& state)
{
    AssetPoolLoadRequest::instantiateHitMaxCount = 0; // Spawns within the call, as from a warm pool.
    const Ref<SpawnPool> pool = WakeSpawnPool(k_PoolName);
    AddTemplate(pool, k_TemplateName, [](TemplatePool& templates) {
        templates.templateTransform->sceneObject()->AddComponent<PmrEffectAssetBehaviour>();
        templates.templateTransform->sceneObject()->AddComponent<Spinner>();
    });
    {
        Installed<PmrEffectManager> installed;
        installed.info->assetPath = k_TemplateName;
        const auto request = installed.Request(0);
        request->setLoadFromPool(true);
        request->setSpawnPoolName(k_PoolName);
        Ref<EffectObject> effect;
        for (int warm = 0; warm < 2; ++warm)
        {
            installed.manager->PlayEffect(effect, request);
            installed.manager->StopEffect(effect->handle());
        }
        for (auto _ : state)
        {
            installed.manager->PlayEffect(effect, request);
            installed.manager->StopEffect(effect->handle());
        }
    }
    DestroyImmediate(pool->spawnPoolRoot()->sceneObject());
    TestSupport::StepFrame();
}

/// The same pool and the same parenting and activation, made directly.
void SpawnAndParentDirectly(benchmark::State& state)
{
    const Ref<SpawnPool> pool = WakeSpawnPool(k_PoolName);
    const Ref<TemplatePool> templates = AddTemplate(pool, k_TemplateName, [](TemplatePool& templates) {
        templates.templateTransform->sceneObject()->AddComponent<PmrEffectAssetBehaviour>();
        templates.templateTransform->sceneObject()->AddComponent<Spinner>();
    });
    const Ref<Transform> root = SceneObject::Create("EffectRoot")->transform();
    const Ref<Transform> holder = SceneObject::Create("Holder", root)->transform();
    holder->sceneObject()->SetActive(false);
    for (auto _ : state)
    {
        holder->sceneObject()->SetActive(true);
        const Ref<PooledAsset> asset = SpawnAsset(templates);
        asset->transform()->SetParent(holder, false);
        asset->sceneObject()->SetActive(true);
        asset->Despawn();
        holder->SetParent(root, true);
        holder->sceneObject()->SetActive(false);
    }
    DestroyImmediate(root->sceneObject());
    DestroyImmediate(pool->spawnPoolRoot()->sceneObject());
    TestSupport::StepFrame();
}

constexpr int k_TimedEffects = 10000;

/// One poll of the delay-destroy list over live timed effects of which none is due.
void PollTimedEffectsNoneDue(benchmark::State& state)
{
    Installed<UnloadedEffectManager> installed;
    const auto request = installed.Request(1000000);
    Ref<EffectObject> effect;
    for (int index = 0; index < k_TimedEffects; ++index)
    {
        installed.manager->PlayEffect(effect, request);
    }
    TestSupport::StepFrame(EffectSystem::PmrEffectManagerAbstract::k_DelayStopUpdateInterval);
    for (auto _ : state)
    {
        installed.manager->OnUpdate(); // The frame delta alone reaches the interval: a poll each time.
    }
    if (installed.manager->effectObjectCount() != k_TimedEffects)
    {
        state.SkipWithError("an effect ended");
    }
}

/// A plain loop testing as many start times and delays against one clock.
void TestStartTimesAndDelays(benchmark::State& state)
{
    struct Timed
    {
        float start;
        float delay;
    };
    std::vector<Timed> timed(k_TimedEffects, Timed{0.0f, 1000.0f});
    const Ref<IPmrTime> clock = EffectObject::EngineClock();
    for (auto _ : state)
    {
        const float now = clock->time();
        int due = 0;
        for (const Timed& entry : timed)
        {
            due += now - entry.start > entry.delay ? 1 : 0;
        }
        benchmark::DoNotOptimize(due);
    }
}

/// Stops that many timed effects one by one, in play order.
template <int Count>
void StopTimedEffectsOneByOne(benchmark::State& state)
{
    Installed<UnloadedEffectManager> installed;
    const auto request = installed.Request(1000000);
    std::vector<int> handles;
    handles.reserve(Count);
    Ref<EffectObject> effect;
    const auto playAll = [&] {
        handles.clear();
        for (int index = 0; index < Count; ++index)
        {
            installed.manager->PlayEffect(effect, request);
            handles.push_back(effect->handle());
        }
    };
    playAll();
    for (const int handle : handles)
    {
        installed.manager->StopEffect(handle);
    }
    for (auto _ : state)
    {
        state.PauseTiming();
        playAll();
        state.ResumeTiming();
        for (const int handle : handles)
        {
            installed.manager->StopEffect(handle);
        }
    }
}

PMR_COMPARE("Effects/PlayAndStopFromAWaitingPool", PlayAndStopFromAWaitingPool, SpawnAndParentDirectly,
            {.maxRatio = 3, .allocates = false});
PMR_COMPARE("Effects/PollTimedEffectsNoneDue", PollTimedEffectsNoneDue, TestStartTimesAndDelays,
            {.maxRatio = 3, .allocates = false});
PMR_COMPARE("Effects/StopTenThousandOneByOne", StopTimedEffectsOneByOne<10000>, StopTimedEffectsOneByOne<1000>,
            {.maxRatio = 13, .allocates = false});

} // namespace

} // namespace Palomir::EffectSystem
