/*
 * Hands out clones of a template and takes them back, deactivated, onto a stack, so the one
 * despawned last is reused first. The Spawn overloads all lead to SpawnAndPlace, which gets an
 * instance, lets a callback place it, and only then activates a reused one. Pools come from a
 * static object pool themselves: Get takes one and sets its root, the caller sets template_, and
 * Recycle empties the pool before giving it back.
 */
#include "Core/Runtime/SpawnPools/PmrTransformSpawnPool.h"

#include "Core/Runtime/Extensions/CloneUtility.h"
#include "Engine/Scenes/Scene.h"

namespace Palomir
{

Ref<Transform> PmrTransformSpawnPool::singletonTransformRoot()
{
    Ref<Transform>& root = s_SingletonTransformRoot();
    if (!root)
    {
        root = SceneObject::Create("[PmrTransformSpawnPoolRoot]")->transform();
        // Without this a scene load would destroy the root, and with it the instances that wait
        // under it.
        Scenes::KeepAcrossLoads(root->sceneObject());
    }
    return root;
}

Ref<PmrTransformSpawnPool> PmrTransformSpawnPool::Get()
{
    return Get(singletonTransformRoot());
}

Ref<PmrTransformSpawnPool> PmrTransformSpawnPool::Get(const Ref<Transform>& root)
{
    Ref<PmrTransformSpawnPool> pool = ObjectPoolExtensions::Get(s_SpawnPoolObjectPool());
    // Recycle clears the template and the waiting instances but not the root, so a reused pool has
    // to be given its root here.
    pool->m_SpawnPoolRoot = root;
    return pool;
}

bool PmrTransformSpawnPool::SpawnSceneObject(Ref<SceneObject>& instance)
{
    instance = PopDespawned();
    if (instance)
    {
        // The reused instance is still inactive and under the group it was despawned to; a caller
        // that does not go through Spawn must activate it.
        return false;
    }
    instance = CloneUtility::CloneSceneObject(template_);
    return true;
}

bool PmrTransformSpawnPool::Spawn(Ref<SceneObject>& instance)
{
    SpawnAndPlace(instance, [&](Transform& node, bool isNew) {
        if (isNew)
        {
            // With false the clone keeps its local position, rotation and scale, now relative to
            // the root.
            node.SetParent(m_SpawnPoolRoot, false);
        }
    });
    return true;
}

bool PmrTransformSpawnPool::Spawn(Vector3 localPosition, Ref<SceneObject>& instance)
{
    return Spawn(m_SpawnPoolRoot, localPosition, instance);
}

bool PmrTransformSpawnPool::Spawn(Vector3 localPosition, Quaternion localRotation, Ref<SceneObject>& instance)
{
    return Spawn(m_SpawnPoolRoot, localPosition, localRotation, instance);
}

bool PmrTransformSpawnPool::Spawn(Vector3 localPosition, Quaternion localRotation, Vector3 localScale,
                                  Ref<SceneObject>& instance)
{
    return Spawn(m_SpawnPoolRoot, localPosition, localRotation, localScale, instance);
}

bool PmrTransformSpawnPool::Spawn(const Ref<Transform>& parent, Vector3 localPosition, Ref<SceneObject>& instance)
{
    return SpawnAndPlace(instance, [&](Transform& node, bool) {
        node.SetParent(parent);
        node.setLocalPosition(localPosition);
    });
}

bool PmrTransformSpawnPool::Spawn(const Ref<Transform>& parent, Vector3 localPosition, Quaternion localRotation,
                                  Ref<SceneObject>& instance)
{
    // Take a parent of scale 2, a root of scale 1 and a clone of local scale 1, which is 2 in the
    // world. Despawning leaves it at local 2 under the root, and keeping the world scale on the
    // way back makes it 1 again. Keeping the local 2 would give 4 in the world, then 8.
    return SpawnAndPlace(instance, [&](Transform& node, bool isNew) {
        // Despawning kept the world scale. Unless that is undone here, the parent's scale compounds with every reuse.
        node.SetParent(parent, !isNew);
        node.setLocalPosition(localPosition);
        node.setLocalRotation(localRotation);
    });
}

bool PmrTransformSpawnPool::Spawn(const Ref<Transform>& parent, Vector3 localPosition, Quaternion localRotation,
                                  Vector3 scale, Ref<SceneObject>& instance)
{
    return SpawnAndPlace(instance, [&](Transform& node, bool) {
        node.SetParent(parent);
        node.setLocalPosition(localPosition);
        node.setLocalRotation(localRotation);
        // Written outright after the move, so neither the parent's scale nor an earlier use
        // affects the local scale.
        node.setLocalScale(scale);
    });
}

void PmrTransformSpawnPool::Despawn(const Ref<Transform>& instance)
{
    Despawn(instance, m_SpawnPoolRoot);
}

// Call this once per spawn: an instance pushed twice would be handed out to two holders.
void PmrTransformSpawnPool::Despawn(const Ref<Transform>& instance, const Ref<Transform>& group)
{
    const Ref<SceneObject> object = instance->sceneObject();
    instance->SetParent(group);
    object->SetActive(false);
    m_SceneObjectStack.push_back(object);
}

void PmrTransformSpawnPool::ClearDespawned()
{
    while (const Ref<SceneObject> instance = PopDespawned())
    {
        Destroy(instance);
    }
}

void PmrTransformSpawnPool::Recycle()
{
    // The pool must be empty before it is given back, since the next Get may take it. Instances
    // that are still out are not touched.
    ClearDespawned();
    template_ = nullptr;
    s_SpawnPoolObjectPool()->Recycle(this);
}

Ref<Transform>& PmrTransformSpawnPool::s_SingletonTransformRoot()
{
    return Immortal<Ref<Transform>, PmrTransformSpawnPool>();
}

const Ref<ObjectPool<PmrTransformSpawnPool>>& PmrTransformSpawnPool::s_SpawnPoolObjectPool()
{
    return StaticObjectPool<PmrTransformSpawnPool>();
}

bool PmrTransformSpawnPool::SpawnAndPlace(Ref<SceneObject>& instance, FunctionRef<void(Transform&, bool)> place)
{
    const bool isNew = SpawnSceneObject(instance);
    // Placing comes before activation, so a reused instance does not become active at its old
    // position. A new clone is left in the active state that cloning gave it.
    place(*instance->transform(), isNew);
    if (!isNew)
    {
        instance->SetActive(true);
    }
    return isNew;
}

// Passes over instances that were destroyed while they waited, as happens when their group's scene is unloaded.
Ref<SceneObject> PmrTransformSpawnPool::PopDespawned()
{
    Ref<SceneObject> instance;
    // A destroyed instance tests as null, so the loop goes on to the one below it. If the stack
    // runs out on such an instance, the result still tests as null and the caller makes a clone.
    while (!instance && !m_SceneObjectStack.empty())
    {
        instance = std::move(m_SceneObjectStack.back());
        m_SceneObjectStack.pop_back();
    }
    return instance;
}

} // namespace Palomir
