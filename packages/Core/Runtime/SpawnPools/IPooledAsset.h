#pragma once

#include "Core/Runtime/SpawnPools/ISpawnPool.h"

#include <string>

namespace Palomir
{

/// An instance of a spawn pool, as its own components see it.
class IPooledAsset : public virtual Object
{
public:
    virtual Ref<SceneObject> sceneObject() const = 0;
    virtual Ref<Transform> transform() const = 0;
    virtual const std::string& name() const = 0;
    virtual Ref<ISpawnPool> SpawnPool() const = 0;
};

/// A component of a pooled instance that wants to hear of the instance's trips out of and into its pool.
class ISpawnPoolEventListener : public virtual Object
{
public:
    /// The first spawn; every later one is a respawn.
    virtual void OnCreateFromSpawnPool(const Ref<IPooledAsset>& pooledAsset) = 0;
    virtual void OnRespawnFromSpawnPool() = 0;
    /// Sent while the instance is still out.
    virtual void OnDespawnToSpawnPool() = 0;
};

/// Marks the components of pooled effects.
class IEffectPooledBehaviour : public virtual Object
{
};

} // namespace Palomir
