#pragma once

#include "Base/Collections/OrderedMap.h"
#include "Core/Runtime/SpawnPools/PmrTransformSpawnPool.h"

#include <string>
#include <string_view>

namespace Palomir
{

/// Spawn pools by key. Its owner calls `OnDestroy` once, and then drops it.
class PmrTransformSpawnPoolDictionary final : public virtual Object
{
public:
    /// Adds a pool of the template, at the given root or the shared one. Raises `DuplicateKeyError` for a key that is
    /// taken. `referByObject` is not used.
    Ref<PmrTransformSpawnPool> Create(const std::string& key, const Ref<SceneObject>& template_,
                                      const Ref<Transform>& rootTransform, const Ref<EngineObject>& referByObject);
    Ref<PmrTransformSpawnPool> Create(const std::string& key, const Ref<SceneObject>& template_,
                                      const Ref<EngineObject>& referByObject);

    bool TryGetValue(std::string_view key, Ref<PmrTransformSpawnPool>& spawnPool) const;

    /// Recycles every pool. The entries stay, and lead to pools that others may have taken since.
    void OnDestroy();

private:
    OrderedMap<std::string, Ref<PmrTransformSpawnPool>> m_SpawnPoolDict;
};

} // namespace Palomir
