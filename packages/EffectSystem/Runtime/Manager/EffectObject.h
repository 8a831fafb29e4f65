#pragma once

#include "Core/Runtime/Clocks/IPmrTime.h"
#include "Core/Runtime/Pools/WeakPtr.h"
#include "Core/Runtime/SpawnPools/IPoolableBehaviour.h"
#include "EffectSystem/Runtime/Manager/IEffectManager.h"
#include "EffectSystem/Runtime/Motion/EM_AddonBehaviour.h"
#include "EffectSystem/Runtime/Motion/IEM_DelayInactiveSceneObject.h"
#include "EffectSystem/Runtime/Movement/EffectMovementAbstract.h"
#include "Engine/Scenes/Behaviour.h"
#include "PoolSystem/Runtime/PooledAssets/PooledAsset.h"

#include <string>
#include <vector>

namespace Palomir::EffectSystem
{

class EffectObject;
class EffectObjectBehavoiur;
class EffectMovementEventHandler;
class PmrEffectAssetBehaviour;
class EffectMovementGenericBehaviour;

/// Marks the pointers that name a live effect.
class IGameEffectPtr : public virtual Object
{
};

/// Something that gives the transform it stands for.
class ICachedTransform : public virtual Object
{
public:
    virtual Ref<Transform> cachedTransform() const = 0;
};

/// The guarded pointer to one use of an effect object, handed to others. The effect cleans it when it ends, so a
/// pointer handed out earlier turns invalid when its effect is over, even though the holder lives on.
class EffectPtr : public WeakPtr<EffectObject>, public IGameEffectPtr, public ICachedTransform
{
public:
    EffectPtr() = default;
    explicit EffectPtr(const Ref<EffectObject>& effect);

    /// The holder's transform; read it only while the pointer is valid.
    Ref<Transform> cachedTransform() const override;
    void Clean() override;

private:
    bool m_HasCachedTransform = false;
    Ref<Transform> m_CachedTransform;
};

/// The record of one live effect on a pooled holder: its handle, ids, life time, clock, template and movements. The
/// manager allocates it, gives it a handle and prepares its load; when the template arrives the effect wires it up and
/// wakes it; when the effect ends it resets itself, returns the template to its spawn pool (or destroys it) and the
/// holder to the world's holder pool. Operations through the manager and the world use those installed in
/// `EffectSystemLocator`.
class EffectObject : public IEffectObject
{
public:
    /// Called once with (effect, template) when the template is set up.
    using LoadFinishAction = Action<const Ref<EffectObject>&, const Ref<PmrEffectAssetBehaviour>&>;
    /// Called once with the handle when the effect is destroyed.
    using DestroyAction = Action<int>;

    /// The template component and whether a template is attached.
    struct ParticleSystemControllerModule
    {
        Ref<PmrEffectAssetBehaviour> m_EffectAssetBehaviour;
        bool m_HasRendererObject = false;

        void OnLoad(const Ref<PmrEffectAssetBehaviour>& behaviour);
        void Despawn();
        /// Without a template the owner is destroyed; with one the template sleeps and is forgotten.
        void RequestSleep(EffectObject& owner);
        /// Destroys the template's scene object and forgets it.
        void DestorySceneObject();
    };

    /// The spawn-pool wrapper of the template when it came from a spawn pool.
    struct PooledAssetModule
    {
        Ref<PooledAsset> m_PooledAsset;

        bool hasPooledAsset() const { return m_PooledAsset != nullptr; }
        void OnLoad(const Ref<PooledAsset>& asset) { m_PooledAsset = asset; }
        /// Forgets the asset, then returns it to its pool.
        void Despawn();
        /// Logs an asset that is still held when the holder goes back.
        void DespawnCheck() const;
    };

    /// Explicit sorting asked for by the game.
    struct SortOrderModule
    {
        bool resetSort = false;
        std::string sortLayerName;
        std::int32_t sortOrder = 0;

        void SetSortOrder(std::string name, std::int32_t order);
        void Reset() { resetSort = false; }
    };

    EffectObject();

    /// The read-only engine clock that effects without a clock of their own read.
    static const Ref<IPmrTime>& EngineClock();

    int handle() const override { return m_Handle; }
    void setHandle(int handle) override { m_Handle = handle; }

    // Life and load.
    /// Takes the request's layer, life-time type, clock and additive values, then sets the life time by the type.
    void PrepareAssetLoad(const Ref<IEffectInfo>& info, const Ref<IPmrPlayEffectParameter>& request);
    /// Starts the life at the clock's time; a positive time in milliseconds enters the timed stops, 0 or less (or
    /// none) makes the effect endless.
    virtual void SetCurrentLifetime(int time);
    /// Whether the effect's age on its clock is above the delay.
    bool IsTimeout(float delay) const;
    /// -1 when endless; else the remaining seconds when above 0.01, else the value unchanged.
    void GetEffectLifeTime(float& realParticleLifeTime) const;
    void InitializeEffectLifetime(float& realParticleLifeTime) const;
    virtual void SpawnAssetFinish(int id, const Ref<PooledAsset>& asset);
    virtual void LoadAssetFinish(int id, const Ref<SceneObject>& instance);
    void InitialLoadedAsset(const Ref<Transform>& tr, bool spawnFromPool);
    virtual void OnAssetLoadFinish(const Ref<PmrEffectAssetBehaviour>& behaviour);
    void AddAssetLoadFinishAction(LoadFinishAction action) { m_OnAssetLoadFinishAction += std::move(action); }
    void RemoveAssetLoadFinishAction(const LoadFinishAction& action) { m_OnAssetLoadFinishAction -= action; }

    // End.
    /// Asks the installed manager to stop the handle; when it was not live, logs it and ends the effect here.
    void DestroyEffect() override;
    virtual void OnDestroyEffect();
    void InvokeOnDestroyEffectAction();
    void DespawnSelf();
    virtual void ResetRuntimeMembers();
    void RecycleAssets();
    void DestoryEffectAssets();
    void RecycleSelf();
    void OnDespawn();
    void OnRespawn();
    void ResetMemberBeforeRespawn();
    virtual void OnAwake(const Ref<EffectObjectBehavoiur>& holder);
    /// The engine destroys the holder while the effect may be live.
    virtual void OnDestroy();
    virtual void RequestSleep(bool detaching);
    void OnMoveTimeout(Vector3 v);
    void DoDestroyAfterSleep(const Ref<PmrEffectAssetBehaviour>& which);

    // Template control; each does nothing without a template.
    virtual void Pause();
    virtual void Resume();
    void SetDistanceZScale(float scale);
    void RefreshTimeScale();
    void SetEffectTimeScale(const Ref<PmrEffectAssetBehaviour>& behaviour);
    bool TryGetDelayInactive(Ref<IEM_DelayInactiveSceneObject>& fadeoutComp) const;
    const Ref<PmrEffectAssetBehaviour>& effectAssetBehaviour() const;
    bool hasRendererObject() const { return m_ParticleSystemControllerModule.m_HasRendererObject; }

    // Holder and sorting.
    void SetVisible(bool flag);
    void SetLocalScale(Vector3 scale);
    void SetLocalRotZero();
    void SetSortOrder(std::string sortLayerName, int sortOrder);
    void SetSortOrder(std::string sortLayerName, int sortOrder, int layer);
    void SetAnimatorState(int animationId, bool trigger);
    void ResetUserData();

    // Movement.
    /// Enables the first attached movement that is a `T`, or adds, wakes and attaches a new one; it becomes the
    /// active movement. The one active before keeps running.
    template <std::derived_from<EffectMovementAbstract> T>
    Ref<T> AddAttachMovement()
    {
        for (const Ref<EffectMovementAbstract>& movement : m_AttachedMovement)
        {
            if (const Ref<T> found = movement.As<T>())
            {
                m_ActiveMovement = found;
                found->EnableGameComponent();
                return found;
            }
        }
        const Ref<T> added = m_CachedSceneObject->AddComponent<T>();
        AttachNewMovement(added);
        return added;
    }
    /// `AddAttachMovement` of the generic movement component.
    Ref<EffectMovementGenericBehaviour> GetEffectMovementGenericBehaviour();
    virtual void DetachMovement();
    /// False without an active generic movement; else starts the link of a line-renderer module it hosts (a module of
    /// another kind does nothing) and answers true.
    bool StartConnectLineRenderer();
    bool StartDisconnectLineRenderer();
    const Ref<EffectMovementAbstract>& activeMovement() const { return m_ActiveMovement; }
    const std::vector<Ref<EffectMovementAbstract>>& attachedMovement() const { return m_AttachedMovement; }
    /// Made on first use by the installed world.
    const Ref<EffectMovementEventHandler>& movementEventHandler();

    // State.
    Ref<IPmrTime> localTime() const { return m_LocalTime ? m_LocalTime : m_DefaultTime; }
    /// The same clock, without taking a reference.
    const IPmrTime& clock() const { return m_LocalTime ? *m_LocalTime : *m_DefaultTime; }
    const Ref<SceneObject>& cachedSceneObject() const { return m_CachedSceneObject; }
    const Ref<Transform>& cachedTransform() const { return m_CahcedTransform; }
    /// The pointer to this use of the effect; empty once the effect has ended. It is made when first asked for, so
    /// that a use nobody points at costs no allocation.
    const Ref<EffectPtr>& effectPtr();
    float distanceZScale() const { return m_DistanceZScale; }
    float effectAssetTimeScale() const { return m_EffectAssetTimeScale; }
    const PooledAssetModule& pooledAssetModule() const { return m_PooledAssetModule; }
    const SortOrderModule& sortOrderModule() const { return m_SortOrderModule; }

    Ref<Transform> effectAssetTransform;
    std::string assetName; ///< The request's level-of-detail path.
    DestroyAction onDestroyEffectAction;
    float lifetime = -1.0f; ///< Seconds; -1 is endless.
    float lifeStartTime = 0.0f;
    bool isDead = false;
    bool isAwaken = true;
    Weak<EffectObjectBehavoiur> targetBehavoiur;
    LifeTimeType particleLifeEndEventType = LifeTimeType::Auto;
    Ref<IEffectInfo> effectInfo;
    Ref<IAddonEnableData> addonData; ///< Consumed when the template arrives.
    float additivityTimeScale = 0.0f;
    float additivityAnimationSpeed = 0.0f;
    std::string userID;
    std::string groupID;
    std::int32_t renderLayer = 0;

private:
    void AttachNewMovement(const Ref<EffectMovementAbstract>& movement);
    void TryRecycleToSpawnPool();
    Ref<EffectObject> self() { return Ref<EffectObject>(this); }

    float m_DistanceZScale = -1.0f;
    Ref<SceneObject> m_CachedSceneObject;
    Ref<Transform> m_CahcedTransform;
    std::vector<Ref<EffectMovementAbstract>> m_AttachedMovement;
    Ref<EffectMovementAbstract> m_ActiveMovement;
    Ref<EffectMovementEventHandler> m_MovementEventHandler;
    Ref<EffectPtr> m_EffectPtr;
    bool m_HasEffectPtrUse = false; ///< Between the holder's (re)spawn and the effect's end.
    int m_Handle = 0;
    Ref<IPmrTime> m_DefaultTime;
    Ref<IPmrTime> m_LocalTime;
    float m_EffectAssetTimeScale = 1.0f;
    Event<const Ref<EffectObject>&, const Ref<PmrEffectAssetBehaviour>&> m_OnAssetLoadFinishAction;
    ParticleSystemControllerModule m_ParticleSystemControllerModule;
    PooledAssetModule m_PooledAssetModule;
    SortOrderModule m_SortOrderModule;
};

/// The component of an effect holder. The world's holder pool hands it out and takes it back; it forwards the pool's
/// notices, and the engine's destruction, to its effect object.
class EffectObjectBehavoiur : public Behaviour, public IPoolableBehaviour<int>
{
    PMR_DESCRIBED;

public:
    int poolID() const override { return m_PoolID; }
    void setPoolID(int poolID) override { m_PoolID = poolID; }
    void OnDespawn() override;
    void OnRespawn() override;

    Ref<EffectObject> target;

protected:
    void OnDestroy() override;

private:
    int m_PoolID = 0;
};

} // namespace Palomir::EffectSystem
