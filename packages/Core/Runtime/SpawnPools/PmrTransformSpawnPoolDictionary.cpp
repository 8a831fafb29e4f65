/*
 * Keeps spawn pools under string keys: Create takes a pool, gives it its template and enters it in
 * the map, TryGetValue looks it up, and OnDestroy gives all of them back.
 */
#include "Core/Runtime/SpawnPools/PmrTransformSpawnPoolDictionary.h"

namespace Palomir
{

Ref<PmrTransformSpawnPool> PmrTransformSpawnPoolDictionary::Create(const std::string& key,
                                                                   const Ref<SceneObject>& template_,
                                                                   const Ref<Transform>& rootTransform,
                                                                   const Ref<EngineObject>& referByObject)
{
    Ref<PmrTransformSpawnPool> pool = PmrTransformSpawnPool::Get(rootTransform);
    pool->template_ = template_;
    m_SpawnPoolDict.Add(key, pool);
    return pool;
}

Ref<PmrTransformSpawnPool> PmrTransformSpawnPoolDictionary::Create(const std::string& key,
                                                                   const Ref<SceneObject>& template_,
                                                                   const Ref<EngineObject>& referByObject)
{
    return Create(key, template_, PmrTransformSpawnPool::singletonTransformRoot(), referByObject);
}

bool PmrTransformSpawnPoolDictionary::TryGetValue(std::string_view key, Ref<PmrTransformSpawnPool>& spawnPool) const
{
    // A missing key overwrites spawnPool with null, so no earlier value is left in it.
    spawnPool = m_SpawnPoolDict.GetOrDefault(key);
    return spawnPool != nullptr;
}

void PmrTransformSpawnPoolDictionary::OnDestroy()
{
    for (const auto& [key, pool] : m_SpawnPoolDict)
    {
        // A second pass would clear pools that may have new users by then, which is why OnDestroy
        // may run only once.
        pool->Recycle();
    }
}

} // namespace Palomir
