/*
 * Measures spawning from a pool against cloning and destroying, and against itself with far more
 * instances out. Both sides use an effect of the same size, so the difference lies in how
 * instances are obtained.
 */
#include "Base/Objects/Lifetime.h"
#include "BenchmarkSupport/Compare.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scenes/Instantiate.h"
#include "PoolSystem/Tests/PoolStage.h"
#include "TestSupport/Frames.h"

namespace Palomir
{

namespace
{

constexpr int k_ObjectsPerTemplate = 20;

void AddParts(const Ref<Transform>& root)
{
    // Starts at 1 because the root counts as an object: 19 parts and the root make 20.
    for (int count = 1; count < k_ObjectsPerTemplate; ++count)
    {
        SceneObject::Create("Part", root)->AddComponent<MeshRenderer>();
    }
}

/// Despawns the newest instance, which a search from the oldest would find last.
template <int InstancesOut>
void SpawnAndDespawn(benchmark::State& state)
{
    const Ref<SpawnPool> pool = WakeSpawnPool("Effects");
    const Ref<TemplatePool> effects = AddTemplate(pool, "Effect");
    AddParts(effects->templateTransform);
    SpawnMany(effects, InstancesOut);
    // Leaves a spare instance before timing starts, so the loop reuses it instead of creating one.
    SpawnAsset(effects)->Despawn();
    for (auto _ : state)
    {
        SpawnAsset(effects)->Despawn();
    }
    DestroyImmediate(pool->spawnPoolRoot()->sceneObject());
    TestSupport::StepFrame();
}

void CloneAndDestroy(benchmark::State& state)
{
    const Ref<SceneObject> template_ = SceneObject::CreateTemplate("Effect");
    AddParts(template_->transform());
    for (auto _ : state)
    {
        DestroyImmediate(Instantiate(template_));
        Lifetime::EndFrame();
    }
}

PMR_COMPARE("SpawnPool/AgainstCloning", SpawnAndDespawn<0>, CloneAndDestroy, {.minSpeedup = 5, .allocates = false});
// With a hundred times as many instances out, a round may take at most twice as long, which a
// linear search would exceed.
PMR_COMPARE("SpawnPool/TenThousandOut", SpawnAndDespawn<10000>, SpawnAndDespawn<100>,
            {.maxRatio = 2, .allocates = false});

} // namespace

} // namespace Palomir
