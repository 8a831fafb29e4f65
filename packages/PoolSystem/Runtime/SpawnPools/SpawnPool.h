#pragma once

#include "Core/Runtime/SpawnPools/ISpawnPool.h"
#include "Engine/Audio/AudioSource.h"
#include "PoolSystem/Runtime/SpawnPools/InstanceHandler.h"
#include "PoolSystem/Runtime/SpawnPools/SpawnPoolCreator.h"
#include "PoolSystem/Runtime/SpawnPools/TemplatePool.h"
#include "PoolSystem/Runtime/SpawnPools/TemplatePoolConfig.h"
#include "PoolSystem/Runtime/SpawnPools/TemplatesDict.h"

#include <optional>
#include <span>

namespace Palomir
{

/// The component that holds a spawn pool, as the pool sees it.
class ISpawnPoolBehaviour : public virtual Object
{
public:
    /// An inactive child, made on first use.
    virtual Ref<Transform> inactiveRoot() = 0;
    virtual Ref<Transform> transform() const = 0;
    virtual RoutineHandle StartRoutine(Routine routine) = 0;
    virtual void StopAllRoutines() = 0;
};

/// A named group of template pools, authored in a `SpawnPoolBehaviour` and found through `PoolManager`. Spawning and
/// despawning take constant time, and do not allocate once every instance has been out and back.
///
/// It sends no pool notices itself: an instance that came with a `PooledAsset` is despawned through that. Never destroy
/// a despawned instance.
class SpawnPool : public ISpawnPool
{
    PMR_DESCRIBED;

public:
    using InstantiateDelegate = InstanceHandler::InstantiateDelegate;
    using DestroyDelegate = InstanceHandler::DestroyDelegate;

    /// Takes its root and its creators, and registers. Raises `NullReferenceError` while `PmrPoolSystemFactory` has no
    /// provider, and `DuplicateKeyError` when two custom options have one name.
    void Awake(const Ref<ISpawnPoolBehaviour>& owner);
    /// Runs the culls, and removes the template pools that have emptied.
    void Update();
    /// Unregisters, and destroys every instance, spawned or not.
    void OnDestroy();

    /// Whether new instances stay where they are made instead of going under the root.
    bool dontReparent() const override { return m_LeavesNewInstances; }
    void setDontReparent(bool dontReparent) { m_LeavesNewInstances = dontReparent; }
    Ref<Transform> spawnPoolRoot() const override { return m_SpawnPoolRoot; }

    /// An instance at a world pose; empty when its pool's limit refuses one. Raises `NotImplementedError` for a
    /// template that has no template pool here.
    Ref<Transform> Spawn(const Ref<Transform>& template_, Vector3 position, Quaternion rotation,
                         const Ref<Transform>& parent = nullptr);
    Ref<Transform> Spawn(const Ref<Transform>& template_, const Ref<Transform>& parent = nullptr);

    /// Spawns, plays the instance's audio source, and despawns it when that has stopped.
    Ref<AudioSource> SpawnAudio(const Ref<Transform>& template_, Vector3 position, Quaternion rotation,
                                const Ref<Transform>& parent = nullptr);
    Ref<AudioSource> SpawnAudio(const Ref<Transform>& template_, const Ref<Transform>& parent = nullptr);

    /// An empty instance is ignored; a foreign or already despawned one is logged as an error. The instance ends up
    /// under the root, and stays under `parent` only with `m_DontReparent`.
    void Despawn(const Ref<Transform>& instance) override;
    void Despawn(const Ref<Transform>& instance, const Ref<Transform>& parent) override;

    /// The same after that much game time, unless the instance is found inactive before.
    void Despawn(const Ref<Transform>& instance, float seconds);
    void Despawn(const Ref<Transform>& instance, float seconds, const Ref<Transform>& parent);
    void DespawnAll();
    void RemoveFromSpawned(const Ref<Transform>& instance) override;

    /// These four are about the instances that are out, in the order they were spawned.
    bool IsSpawned(const Ref<Transform>& instance) const { return _spawned.Contains(instance); }
    int Count() const { return _spawned.count(); }
    /// Raises `RangeError` when they do not fit.
    void CopyTo(std::span<Ref<Transform>> array, int arrayIndex) const;
    /// Their names, one a line.
    std::string ToString() const override;

    /// Refused with `NotImplementedError`: instances come and go through `Spawn` and `Despawn`.
    [[noreturn]] void Add(const Ref<Transform>& instance);
    [[noreturn]] void Remove(const Ref<Transform>& instance);

    /// Adds the pool and preloads it. Raises `ArgumentError` when it has no name, or its name or template is taken.
    void CreateTemplatePool(const Ref<TemplatePool>& templatePool);
    void RemoveTemplatePool(const Ref<TemplatePool>& templatePool);
    /// Only takes the pool's name out of `templates`; its template can still be spawned.
    void RemoveTemplate(const Ref<TemplatePool>& templatePool);
    /// Destroys every template pool with all its instances.
    void ClearTemplates();

    /// The live list, in the order of creation.
    const std::vector<Ref<TemplatePool>>& templatePools() const { return _templatePools; }

    /// Each of these gives an empty reference, or false, when there is none.
    Ref<TemplatePool> GetTemplatePool(const Ref<Transform>& template_) const;
    Ref<TemplatePool> GetTemplatePool(std::string_view name) const;
    Ref<Transform> GetTemplate(std::string_view name) const;
    bool GetTemplate(std::string_view name, Ref<Transform>& template_) const;
    Ref<SceneObject> GetTemplate(const Ref<SceneObject>& instance) const;

    /// Applies the option kept for the pool's name, or else `templatePoolConfig`.
    void SetupTemplatePool(const Ref<TemplatePool>& templatePool) const;
    /// Takes a template back to `templatePoolConfig`.
    void SetupTemplatePool(std::string_view name);
    /// Keeps an option for a template, which need not have a pool yet. An unknown option name changes nothing.
    void SetupTemplatePool(const std::string& name, const TemplatePoolConfig& option);
    void SetupTemplatePool(const std::string& name, std::string_view optionName);
    /// Takes every template back to `templatePoolConfig`.
    void ClearRuntimeTemplatePoolConfigOfTemplate();

    /// Through the pool's delegates where they are set, or else through `InstanceHandler`.
    Ref<SceneObject> InstantiateTemplate(const Ref<SceneObject>& template_, Vector3 position,
                                         Quaternion rotation) const;
    void DestroyInstance(const Ref<SceneObject>& instance) const;

    /// `TemplatePool::ClearDespawned` for every template pool. With `cullSelf` each is first set, for good, to cull
    /// everything and itself.
    void ClearDespawned(int cullCount) { ForceClearDespawned(cullCount, false); }
    void ForceClearDespawned(int cullCount, bool cullSelf);

    std::string poolName; ///< If empty, the root's name without "Pool" and "(Clone)".
    TemplatePoolConfig templatePoolConfig;
    std::vector<TemplatePoolConfig> customTemplatePoolConfig; ///< Become named options at wake.
    TemplatePoolType templatePoolType = TemplatePoolType::SetActive;
    PooledAssetType pooledAssetType = PooledAssetType::SceneObject;
    bool m_DontReparent = false; ///< Despawned instances stay where they are.
    bool inActiveRoot = false;   ///< The root is the behaviour's inactive child instead of its own transform.
    bool dontGC = false;         ///< Left out of `PoolManager::SearchOldTemplatePoolAndClear`.
    bool logMessages = false;
    bool needRemove = true; ///< Whether tear-down unregisters it.

    OrderedMap<std::string, TemplatePoolConfig> runtimeTemplatePoolConfigOfTemplate; ///< By template name.
    HashMap<std::string, TemplatePoolConfig> runtimeTemplatePoolConfig;              ///< By option name.
    TemplatePoolCreator templatePoolCreator;
    PooledAssetCreator pooledAssetCreator;
    InstantiateDelegate instantiateDelegates;
    DestroyDelegate destroyDelegates;
    Weak<ISpawnPoolBehaviour> behaviour;
    TemplatesDict templates;

private:
    friend class TemplatePool;

    /// The template pool that lists the instance; when there is none, that is logged as an error.
    Ref<TemplatePool> FindPoolOrLog(const Ref<Transform>& instance) const;
    /// `instance` is a copy, since its hooks may clear the reference that the caller passed.
    void TakeBack(TemplatePool& pool, Ref<Transform> instance);
    /// Drops the pool's name, template and instances from the look-ups, but not the pool from `_templatePools`.
    void ForgetContentsOf(const Ref<TemplatePool>& templatePool);
    void LogNotFound(const Ref<Transform>& instance) const;
    void LogAlreadyDespawned(LogType type, const Ref<Transform>& instance) const;
    void ApplyToPool(std::string_view name, const TemplatePoolConfig& option) const;

    Routine DoDespawnAfterSeconds(Ref<Transform> instance, float seconds, std::optional<Ref<Transform>> parent);
    Routine ListForAudioStop(Ref<AudioSource> source);

    bool m_LeavesNewInstances = false;
    Ref<Transform> m_SpawnPoolRoot;
    std::vector<Ref<TemplatePool>> _templatePools;
    HashMap<Ref<Transform>, Ref<TemplatePool>> m_PoolOfTemplate;
    HashMap<Ref<Transform>, Ref<TemplatePool>> m_PoolOfInstance;
    InstanceList _spawned;
    bool m_IsDestroyed = false;
};

} // namespace Palomir
