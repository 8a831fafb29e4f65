#pragma once

#include "Core/Runtime/Pools/ObjectPool.h"
#include "Core/Runtime/SpawnPools/ISpawnPool.h"
#include "Engine/Scenes/SceneObject.h"

#include <vector>

namespace Palomir
{

/// The simplest spawn pool: it clones one template on demand, and keeps the clones that come back deactivated for
/// reuse. Instances that are out belong to whoever holds them. The pools are pooled themselves: take one with `Get`,
/// and do not use it after `Recycle`.
class PmrTransformSpawnPool final : public ISpawnPool
{
public:
    /// The root that pools share by default. It survives scene loads, and is made again if it is destroyed.
    static Ref<Transform> singletonTransformRoot();

    /// A pool without a template, at the shared root or at the given one.
    static Ref<PmrTransformSpawnPool> Get();
    static Ref<PmrTransformSpawnPool> Get(const Ref<Transform>& root);

    bool dontReparent() const override { return false; }
    Ref<Transform> spawnPoolRoot() const override { return m_SpawnPoolRoot; }
    void setSpawnPoolRoot(Ref<Transform> root) { m_SpawnPoolRoot = std::move(root); }

    /// Gives the instance despawned last, as it is, or else a new clone; true for a clone. Raises `NullReferenceError`
    /// when it must clone and has no template.
    bool SpawnSceneObject(Ref<SceneObject>& instance);

    /// A new instance goes under the root, and a reused one stays where it was despawned to. Always true.
    bool Spawn(Ref<SceneObject>& instance);

    /// These put the instance under the parent, or else under the root, and answer whether it is new. A reused one is
    /// activated once it is in place.
    bool Spawn(Vector3 localPosition, Ref<SceneObject>& instance);
    bool Spawn(Vector3 localPosition, Quaternion localRotation, Ref<SceneObject>& instance);
    bool Spawn(Vector3 localPosition, Quaternion localRotation, Vector3 localScale, Ref<SceneObject>& instance);
    bool Spawn(const Ref<Transform>& parent, Vector3 localPosition, Ref<SceneObject>& instance);
    bool Spawn(const Ref<Transform>& parent, Vector3 localPosition, Quaternion localRotation,
               Ref<SceneObject>& instance);
    bool Spawn(const Ref<Transform>& parent, Vector3 localPosition, Quaternion localRotation, Vector3 scale,
               Ref<SceneObject>& instance);

    void Despawn(const Ref<Transform>& instance) override;
    void Despawn(const Ref<Transform>& instance, const Ref<Transform>& group) override;

    /// The pool keeps no list of spawned instances, so there is nothing to forget.
    void RemoveFromSpawned(const Ref<Transform>& instance) override {}

    /// Destroys the instances that wait for reuse.
    void ClearDespawned();

    /// Clears the pool and its template, and gives it back.
    void Recycle();

    Ref<SceneObject> template_;

private:
    static Ref<Transform>& s_SingletonTransformRoot();
    static const Ref<ObjectPool<PmrTransformSpawnPool>>& s_SpawnPoolObjectPool();

    /// The part that all spawns share; `place` is given the instance's transform and whether it is new.
    bool SpawnAndPlace(Ref<SceneObject>& instance, FunctionRef<void(Transform&, bool)> place);
    Ref<SceneObject> PopDespawned();

    Ref<Transform> m_SpawnPoolRoot;
    std::vector<Ref<SceneObject>> m_SceneObjectStack;
};

} // namespace Palomir
