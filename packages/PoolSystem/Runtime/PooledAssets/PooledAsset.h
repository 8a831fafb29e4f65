#pragma once

#include "Core/Runtime/SpawnPools/IPooledAsset.h"
#include "Engine/Scenes/Behaviour.h"

#include <cstdint>
#include <vector>

namespace Palomir
{

class PooledAsset;

/// The component that holds an instance's pooled asset.
class IPooledAssetOwner : public virtual Object
{
public:
    virtual Ref<PooledAsset> pooledAsset() const = 0;
    virtual void setPooledAsset(Ref<PooledAsset> asset) = 0;
};

/// Ties an instance to its spawn pool, and tells the instance's listeners of every spawn and despawn. It is made at the
/// first spawn and held by the instance's owner component. The listeners are looked for only then: attach later ones.
class PooledAsset : public IPooledAsset
{
public:
    /// The game sets it when it quits; despawning and destruction then leave the pools alone.
    static inline bool IsApplicationQuited = false;

    /// The object's owner component; a `PooledAssetOwnerBehaviour` is added when it has none.
    static Ref<IPooledAssetOwner> GetPooledAssetOwner(const Ref<SceneObject>& sceneObject);

    /// Respawns the owner's asset, or gives it a new one. Empty when the asset it had is no `T`.
    template <class T>
    static Ref<T> GetPooledAsset(const Ref<IPooledAssetOwner>& owner, const Ref<ISpawnPool>& spawnPool,
                                 const Ref<SceneObject>& sceneObject)
    {
        return RespawnOrCreate(owner, spawnPool, sceneObject, [] { return New<T>(); }).template As<T>();
    }

    /// The same with the object's own owner component.
    template <class T = PooledAsset>
    static Ref<T> Create(const Ref<ISpawnPool>& spawnPool, const Ref<SceneObject>& sceneObject)
    {
        return GetPooledAsset<T>(GetPooledAssetOwner(sceneObject), spawnPool, sceneObject);
    }

    /// As `Create`, but answers the owner; empty when that is no `Owner`.
    template <class Owner, class T = PooledAsset>
    static Ref<Owner> GetPooledAssetOwner(const Ref<ISpawnPool>& spawnPool, const Ref<SceneObject>& sceneObject)
    {
        const Ref<IPooledAssetOwner> owner = GetPooledAssetOwner(sceneObject);
        GetPooledAsset<T>(owner, spawnPool, sceneObject);
        return owner.As<Owner>();
    }

    template <class Owner, class T = PooledAsset>
    static Ref<Owner> GetPooledAssetOwner(const Ref<ISpawnPool>& spawnPool, const Ref<Component>& component)
    {
        return GetPooledAssetOwner<Owner, T>(spawnPool, component->sceneObject());
    }

    Ref<SceneObject> sceneObject() const override { return m_SceneObject; }
    Ref<Transform> transform() const override { return m_Transform; }
    const std::string& name() const override { return m_SceneObject->name(); }
    void setName(std::string name) { m_SceneObject->setName(std::move(name)); }
    Ref<ISpawnPool> SpawnPool() const override { return m_SpawnPool; }

    /// 1 after the first spawn. It tells one use of the instance from the next.
    std::uint32_t SpawnCount() const { return m_SpawnCount; }
    bool isSpawned() const { return m_IsSpawned; }

    void OnInitialize(const Ref<SceneObject>& sceneObject);
    virtual void OnCreate(const Ref<ISpawnPool>& spawnPool);
    virtual void Respawn();

    /// Tells the listeners, last to first, and hands the instance back. Nothing when it is back already.
    virtual void Despawn();

    /// For the owner component, when it is destroyed: the pool forgets an instance that is out.
    virtual void OnDestroy();

    void AttachSpawnPoolEventListener(Ref<ISpawnPoolEventListener> listener);

    /// Adds a listening component to the instance, sends it the creation notice and attaches it.
    template <class T>
    Ref<T> AddSpawnPoolEventListener()
    {
        Ref<T> listener = m_SceneObject->AddComponent<T>();
        static_cast<ISpawnPoolEventListener&>(*listener).OnCreateFromSpawnPool(this);
        AttachSpawnPoolEventListener(listener);
        return listener;
    }

    /// The first listener of exactly that class, or empty.
    template <class T>
    Ref<T> GetSpawnPoolEventListener() const
    {
        return FindListener(typeid(T)).template As<T>();
    }

    template <class T>
    Ref<T> GetOrAddSpawnPoolEventListener()
    {
        const Ref<T> listener = GetSpawnPoolEventListener<T>();
        return listener ? listener : AddSpawnPoolEventListener<T>();
    }

    /// Caches the first component that it finds, and from then on answers only that one, if it is a `T`.
    template <class T>
    Ref<T> GetBehaviour()
    {
        if (!m_Behaviour)
        {
            m_Behaviour = m_SceneObject->GetComponent<T>().template As<Behaviour>();
        }
        return m_Behaviour.As<T>();
    }

    template <class T>
    bool TryGetComponent(Ref<T>& component) const
    {
        component = m_SceneObject->GetComponent<T>();
        return component != nullptr;
    }

    template <class T>
    Ref<T> GetComponentInChildren() const
    {
        return m_SceneObject->GetComponentInChildren<T>();
    }

    void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);

    /// Undoes what a tween may have left: back to the world's origin, unturned, at scale one.
    void OnSpawnKillTween();
    /// The reset waits for the respawn, so there is nothing to do on the way in.
    void OnDespawnKillTween() {}

    /// Asks the next respawn of an attachment for `OnSpawnKillTween`.
    bool needKillTween = false;

private:
    static Ref<PooledAsset> RespawnOrCreate(const Ref<IPooledAssetOwner>& owner, const Ref<ISpawnPool>& spawnPool,
                                            const Ref<SceneObject>& sceneObject, FunctionRef<Ref<PooledAsset>()> make);

    void CacheSpawnPoolEventListener();
    Ref<ISpawnPoolEventListener> FindListener(const std::type_info& type) const;
    /// Empty when that listener, or the whole list, has gone during a notice.
    Ref<ISpawnPoolEventListener> ListenerAt(std::size_t index) const;
    void NotifyInOrder(FunctionRef<void(ISpawnPoolEventListener&)> notify) const;
    void NotifyDespawn();
    void Despawn_Impl();

    Ref<SceneObject> m_SceneObject;
    Ref<Transform> m_Transform;
    Ref<Behaviour> m_Behaviour;
    Ref<ISpawnPool> m_SpawnPool;
    std::uint32_t m_SpawnCount = 0;
    bool m_IsSpawned = true;
    bool m_IsNotifyingDespawn = false; ///< Keeps a listener that despawns from starting the notices again.
    std::vector<Ref<ISpawnPoolEventListener>> m_RuntimeComponents;
};

/// The pooled asset of effect pools.
class EffectPooledAsset : public PooledAsset
{
};

/// The pooled asset of attachment pools, which honours `needKillTween`.
class AttachmentPooledAsset : public PooledAsset
{
public:
    void Respawn() override;
};

} // namespace Palomir
