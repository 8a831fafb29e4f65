#pragma once

#include "PoolSystem/Runtime/Registry/PoolManager.h"
#include "PoolSystem/Runtime/SpawnPools/SpawnPoolBehaviour.h"
#include "TestSupport/Authoring.h"

namespace Palomir
{

/// Wakes a spawn pool on a new object of that name, as a scene would.
inline Ref<SpawnPool> WakeSpawnPool(std::string objectName, Ref<SpawnPool> pool = New<SpawnPool>())
{
    PmrPoolSystemFactory::SetProvider(New<PmrSpawnPoolCreator>());
    const auto owner = TestSupport::AddAsleep<SpawnPoolBehaviour>(std::move(objectName));
    TestSupport::SetField(owner, "m_SpawnPool", std::vector{pool});
    owner->sceneObject()->SetActive(true);
    return pool;
}

/// Adds a pool for a new empty template, with the spawn pool's settings and then the caller's.
inline Ref<TemplatePool> AddTemplate(const Ref<SpawnPool>& pool, const std::string& name,
                                     const Action<TemplatePool&>& adjust = nullptr)
{
    Ref<TemplatePool> templatePool = pool->templatePoolCreator(SceneObject::CreateTemplate(name)->transform());
    templatePool->templatePoolName = name;
    pool->SetupTemplatePool(templatePool);
    adjust.InvokeIfSet(*templatePool);
    pool->CreateTemplatePool(templatePool);
    return templatePool;
}

inline std::vector<Ref<Transform>> SpawnMany(const Ref<TemplatePool>& templatePool, int count)
{
    std::vector<Ref<Transform>> instances;
    while (std::ssize(instances) < count)
    {
        instances.push_back(templatePool->spawnPool()->Spawn(templatePool->templateTransform));
    }
    return instances;
}

inline Ref<PooledAsset> SpawnAsset(const Ref<TemplatePool>& templatePool)
{
    const Ref<SpawnPool> pool = templatePool->spawnPool();
    return pool->pooledAssetCreator(pool, pool->Spawn(templatePool->templateTransform));
}

} // namespace Palomir
