/*
 * Links a scene object to its spawn pool and passes spawn and despawn notices to the listeners
 * found on it. The first spawn creates the asset, stores it in the owner component and collects
 * the listeners; later spawns find it there and call `Respawn`. `Despawn` sends the notices first
 * and then gives the transform back to the pool. The spawned flag and the notifying flag together
 * keep repeated or nested despawns from having an effect.
 */
#include "PoolSystem/Runtime/PooledAssets/PooledAsset.h"

#include "Base/ScopeExit.h"
#include "Core/Runtime/Pools/TempList.h"
#include "Core/Runtime/SceneObjects/TransformUtils.h"
#include "PoolSystem/Runtime/PooledAssets/PooledAssetOwnerBehaviour.h"

namespace Palomir
{

using ListenerLists = ListPool<Ref<ISpawnPoolEventListener>>;

Ref<IPooledAssetOwner> PooledAsset::GetPooledAssetOwner(const Ref<SceneObject>& sceneObject)
{
    if (Ref<IPooledAssetOwner> owner = sceneObject->GetComponent<IPooledAssetOwner>())
    {
        return owner;
    }
    return sceneObject->AddComponent<PooledAssetOwnerBehaviour>();
}

Ref<PooledAsset> PooledAsset::RespawnOrCreate(const Ref<IPooledAssetOwner>& owner, const Ref<ISpawnPool>& spawnPool,
                                              const Ref<SceneObject>& sceneObject, FunctionRef<Ref<PooledAsset>()> make)
{
    Ref<PooledAsset> asset = owner->pooledAsset();
    if (asset)
    {
        asset->Respawn();
        return asset;
    }
    asset = make();
    asset->OnInitialize(sceneObject);
    // Stored before the creation notices go out, so that a listener that asks the owner for its
    // asset already finds it.
    owner->setPooledAsset(asset);
    asset->OnCreate(spawnPool);
    return asset;
}

void PooledAsset::OnInitialize(const Ref<SceneObject>& sceneObject)
{
    m_SceneObject = sceneObject;
    m_Transform = sceneObject->transform();
}

void PooledAsset::OnCreate(const Ref<ISpawnPool>& spawnPool)
{
    m_SpawnPool = spawnPool;
    // The first spawn counts here and each later one in `Respawn`, so the second use of an
    // instance reads 2.
    m_SpawnCount = 1;
    CacheSpawnPoolEventListener();
    NotifyInOrder([this](ISpawnPoolEventListener& listener) { listener.OnCreateFromSpawnPool(this); });
}

void PooledAsset::Respawn()
{
    // Set before the notices, because a listener that despawns at once would otherwise be ignored.
    m_IsSpawned = true;
    ++m_SpawnCount;
    NotifyInOrder([](ISpawnPoolEventListener& listener) { listener.OnRespawnFromSpawnPool(); });
}

void PooledAsset::Despawn()
{
    if (m_IsSpawned && !m_IsNotifyingDespawn)
    {
        Despawn_Impl();
    }
}

void PooledAsset::Despawn_Impl()
{
    if (IsApplicationQuited)
    {
        return;
    }
    NotifyDespawn();
    // Cleared only after the notices, so listeners still see the instance as spawned, and before
    // the pool is called.
    m_IsSpawned = false;
    if (!m_Transform)
    {
        return;
    }
    if (m_SpawnPool->dontReparent())
    {
        m_SpawnPool->Despawn(m_Transform);
    }
    else
    {
        m_SpawnPool->Despawn(m_Transform, m_SpawnPool->spawnPoolRoot());
    }
}

void PooledAsset::OnDestroy()
{
    if (IsApplicationQuited)
    {
        return;
    }
    // The member is emptied first, so a notice loop that is still running finds no further
    // listener.
    ListenerLists::Release(std::exchange(m_RuntimeComponents, {}));
    // The flag is true from construction, so the pool is tested too: an asset that never reached
    // `OnCreate` has none.
    if (m_IsSpawned && m_SpawnPool)
    {
        m_SpawnPool->RemoveFromSpawned(m_Transform);
    }
}

void PooledAsset::AttachSpawnPoolEventListener(Ref<ISpawnPoolEventListener> listener)
{
    m_RuntimeComponents.push_back(std::move(listener));
}

void PooledAsset::SetParent(const Ref<Transform>& parent, bool worldPositionStays)
{
    m_Transform->SetParent(parent, worldPositionStays);
}

void PooledAsset::OnSpawnKillTween()
{
    TransformUtils::SetIdentity(m_Transform);
}

void PooledAsset::CacheSpawnPoolEventListener()
{
    m_RuntimeComponents = ListenerLists::Get();
    m_SceneObject->GetComponentsInChildren(false, m_RuntimeComponents);
}

Ref<ISpawnPoolEventListener> PooledAsset::FindListener(const std::type_info& type) const
{
    for (const Ref<ISpawnPoolEventListener>& listener : m_RuntimeComponents)
    {
        // The exact class is compared, so a listener of a class derived from the one asked for
        // does not match.
        if (const ISpawnPoolEventListener* live = listener.Get(); live != nullptr && typeid(*live) == type)
        {
            return listener;
        }
    }
    return nullptr;
}

Ref<ISpawnPoolEventListener> PooledAsset::ListenerAt(std::size_t index) const
{
    // Returned by value, so the listener stays referenced even if its notice makes the list grow
    // and move.
    return index < m_RuntimeComponents.size() ? m_RuntimeComponents[index] : nullptr;
}

void PooledAsset::NotifyInOrder(FunctionRef<void(ISpawnPoolEventListener&)> notify) const
{
    // A listener that is added meanwhile has had its creation notice, and gets no other for this spawn.
    for (std::size_t index = 0, count = m_RuntimeComponents.size(); index < count; ++index)
    {
        if (const auto listener = ListenerAt(index))
        {
            notify(*listener);
        }
    }
}

void PooledAsset::NotifyDespawn()
{
    m_IsNotifyingDespawn = true;
    // Resets the flag even if a listener raises. The asset then still counts as spawned and can be
    // despawned again.
    const ScopeExit finish([this] { m_IsNotifyingDespawn = false; });
    // Three listeners are told as 2, 1, 0; one attached meanwhile lands at index 3 and is not
    // visited.
    for (std::size_t count = m_RuntimeComponents.size(); count > 0; --count)
    {
        if (const auto listener = ListenerAt(count - 1))
        {
            listener->OnDespawnToSpawnPool();
        }
    }
}

void AttachmentPooledAsset::Respawn()
{
    // The request is used up as it is read, and the reset precedes the base call, so listeners
    // hear of the respawn with the transform already reset.
    if (std::exchange(needKillTween, false))
    {
        OnSpawnKillTween();
    }
    PooledAsset::Respawn();
}

} // namespace Palomir
