#include "PoolSystem/Runtime/SpawnPools/SpawnPool.h"

#include "Base/Collections/Lists.h"
#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Strings.h"
#include "Engine/Frame/Time.h"
#include "PoolSystem/Runtime/Registry/PoolManager.h"

namespace Palomir
{

PMR_REFLECT(SpawnPool)
{
    PMR_FIELD(poolName);
    PMR_FIELD(templatePoolConfig);
    PMR_FIELD(customTemplatePoolConfig);
    PMR_FIELD(templatePoolType);
    PMR_FIELD(pooledAssetType);
    PMR_FIELD(m_DontReparent);
    PMR_FIELD(inActiveRoot);
    PMR_FIELD(dontGC);
    PMR_FIELD(logMessages);
    PMR_FIELD(needRemove);
    PMR_PROPERTY(dontReparent, setDontReparent);
}

namespace
{

bool IsActive(const Ref<Component>& component)
{
    return component && component->sceneObject()->activeInHierarchy();
}

} // namespace

void SpawnPool::Awake(const Ref<ISpawnPoolBehaviour>& owner)
{
    behaviour = owner;
    for (const TemplatePoolConfig& option : customTemplatePoolConfig)
    {
        runtimeTemplatePoolConfig.Add(option.configName, option);
    }
    m_SpawnPoolRoot = inActiveRoot ? owner->inactiveRoot() : owner->transform();
    if (poolName.empty())
    {
        poolName = Replace(Replace(m_SpawnPoolRoot->name(), "Pool", ""), "(Clone)", "");
    }
    if (logMessages)
    {
        EngineLog::Info(Format("SpawnPool {0}: Initializing..", poolName));
    }

    const Ref<ISpawnPoolCreatorProvider> provider = PmrPoolSystemFactory::spawnPoolCreator();
    if (!provider)
    {
        throw InvalidOperationError(
            Format("SpawnPool {0} cannot start: no ISpawnPoolCreatorProvider is installed. Call "
                   "PmrPoolSystemFactory::SetProvider (with a PmrSpawnPoolCreator, say) before the first pool wakes.",
                   poolName));
    }
    templatePoolCreator = provider->GetTemplatePoolCreator(templatePoolType);
    pooledAssetCreator = provider->GetPooledAssetCreator(pooledAssetType);
    PoolManager::Pools().Add(this);
}

void SpawnPool::Update()
{
    // A cull calls out to game code, so the emptied pools leave only after the last one, in a single pass.
    std::vector<Ref<TemplatePool>> emptied;
    for (std::size_t index = 0; index < _templatePools.size(); ++index)
    {
        if (const Ref<TemplatePool> pool = _templatePools[index]; !pool->OnUpdate(Time::deltaTime()))
        {
            emptied.push_back(pool);
        }
    }
    if (emptied.empty())
    {
        return;
    }
    for (const Ref<TemplatePool>& pool : emptied)
    {
        if (pool->m_SpawnPool == this && pool->shouldRemoveItself())
        {
            pool->SelfCleanup(true);
        }
    }
    std::erase_if(_templatePools, [](const Ref<TemplatePool>& pool) { return pool->cleanuped; });
}

void SpawnPool::OnDestroy()
{
    const Ref<SpawnPool> held = this;
    if (logMessages)
    {
        EngineLog::Info(Format("SpawnPool {0}: Destroying...", poolName));
    }
    if (needRemove)
    {
        PoolManager::Pools().Remove(held);
    }
    if (behaviour)
    {
        behaviour->StopAllRoutines();
    }
    ClearTemplates();
    m_IsDestroyed = true;
}

Ref<Transform> SpawnPool::Spawn(const Ref<Transform>& template_, Vector3 position, Quaternion rotation,
                                const Ref<Transform>& parent)
{
    const Ref<TemplatePool> pool = m_PoolOfTemplate.GetOrDefault(template_);
    if (!pool)
    {
        throw NotImplementedError(Format("prefab {0} is not in any pool", template_->name()));
    }
    Ref<Transform> instance = pool->SpawnInstance(position, rotation);
    if (instance && parent)
    {
        InstanceHandler::SetParent(instance, parent);
    }
    // Its own hooks may have despawned it by now.
    if (instance && !pool->_despawned.Contains(instance))
    {
        _spawned.Append(instance);
    }
    return instance;
}

Ref<Transform> SpawnPool::Spawn(const Ref<Transform>& template_, const Ref<Transform>& parent)
{
    return Spawn(template_, Vector3::zero, Quaternion::identity, parent);
}

Ref<AudioSource> SpawnPool::SpawnAudio(const Ref<Transform>& template_, Vector3 position, Quaternion rotation,
                                       const Ref<Transform>& parent)
{
    const Ref<Transform> instance = Spawn(template_, position, rotation, parent);
    if (!instance)
    {
        return nullptr;
    }
    Ref<AudioSource> source = instance->GetComponent<AudioSource>();
    source->Play();
    behaviour->StartRoutine(ListForAudioStop(source));
    return source;
}

Ref<AudioSource> SpawnPool::SpawnAudio(const Ref<Transform>& template_, const Ref<Transform>& parent)
{
    return SpawnAudio(template_, Vector3::zero, Quaternion::identity, parent);
}

Routine SpawnPool::ListForAudioStop(Ref<AudioSource> source)
{
    do
    {
        co_await NextFrame();
    }
    while (source && source->isPlaying());

    if (IsActive(source))
    {
        Despawn(source->transform());
    }
    else if (source)
    {
        source->Stop();
    }
}

void SpawnPool::Despawn(const Ref<Transform>& instance)
{
    const Ref<TemplatePool> pool = instance ? FindPoolOrLog(instance) : nullptr;
    if (!pool)
    {
        return;
    }
    if (pool->_despawned.Contains(instance))
    {
        LogAlreadyDespawned(LogType::Error, instance);
        return;
    }

    TakeBack(*pool, instance);
}

void SpawnPool::TakeBack(TemplatePool& pool, Ref<Transform> instance)
{
    if (!pool.DespawnInstance(instance))
    {
        LogNotFound(instance);
    }
    else if (pool._spawned.Contains(instance))
    {
        return; // Its own hooks have spawned it again.
    }
    else
    {
        _spawned.Remove(instance);
    }
    if (!m_DontReparent && instance)
    {
        instance->SetParent(m_SpawnPoolRoot, false);
    }
}

void SpawnPool::Despawn(const Ref<Transform>& instance, const Ref<Transform>& parent)
{
    // A copy, since an inactive parent runs the instance's hooks, which may clear the caller's reference.
    if (const Ref<Transform> held = instance)
    {
        InstanceHandler::SetParent(held, parent);
        Despawn(held);
    }
}

void SpawnPool::Despawn(const Ref<Transform>& instance, float seconds)
{
    behaviour->StartRoutine(DoDespawnAfterSeconds(instance, seconds, std::nullopt));
}

void SpawnPool::Despawn(const Ref<Transform>& instance, float seconds, const Ref<Transform>& parent)
{
    behaviour->StartRoutine(DoDespawnAfterSeconds(instance, seconds, parent));
}

Routine SpawnPool::DoDespawnAfterSeconds(Ref<Transform> instance, float seconds, std::optional<Ref<Transform>> parent)
{
    while (seconds > 0.0f)
    {
        co_await NextFrame();
        if (!IsActive(instance))
        {
            co_return;
        }
        seconds -= Time::deltaTime();
    }
    if (parent)
    {
        Despawn(instance, *parent);
    }
    else
    {
        Despawn(instance);
    }
}

void SpawnPool::DespawnAll()
{
    for (const Ref<Transform>& instance : _spawned.ToVector())
    {
        Despawn(instance);
    }
}

void SpawnPool::RemoveFromSpawned(const Ref<Transform>& instance)
{
    if (const Ref<TemplatePool> pool = m_IsDestroyed ? nullptr : FindPoolOrLog(instance))
    {
        if (pool->_despawned.Contains(instance))
        {
            LogAlreadyDespawned(LogType::Warning, instance);
        }
        pool->Forget(instance);
    }
}

Ref<TemplatePool> SpawnPool::FindPoolOrLog(const Ref<Transform>& instance) const
{
    Ref<TemplatePool> pool = m_PoolOfInstance.GetOrDefault(instance);
    if (!pool)
    {
        LogNotFound(instance);
    }
    return pool;
}

void SpawnPool::LogNotFound(const Ref<Transform>& instance) const
{
    EngineLog::Error(Format("SpawnPool {0}: {1} not found in SpawnPool", poolName, NameOf(instance)));
}

void SpawnPool::LogAlreadyDespawned(LogType type, const Ref<Transform>& instance) const
{
    EngineLog::Write(
        type, Format("SpawnPool {0}: {1} has already been despawned. You cannot despawn something more than once!",
                     poolName, NameOf(instance)));
}

void SpawnPool::CopyTo(std::span<Ref<Transform>> array, int arrayIndex) const
{
    CheckIndex(arrayIndex, array.size() + 1);
    CheckIndex(std::int64_t{arrayIndex} + Count(), array.size() + 1);
    std::ranges::copy(_spawned.ToVector(), array.begin() + arrayIndex);
}

std::string SpawnPool::ToString() const
{
    std::vector<std::string> names;
    std::ranges::transform(_spawned.ToVector(), std::back_inserter(names), &NameOf);
    return Join("\n", names);
}

void SpawnPool::Add(const Ref<Transform>& instance)
{
    throw NotImplementedError("Use SpawnPool.Spawn() to properly add items to the pool.");
}

void SpawnPool::Remove(const Ref<Transform>& instance)
{
    throw NotImplementedError(
        "Use Despawn() to properly manage items that should remain in the pool but be deactivated.");
}

void SpawnPool::CreateTemplatePool(const Ref<TemplatePool>& templatePool)
{
    const Ref<Transform> template_ = templatePool->templateTransform;
    if (templatePool->templatePoolName.empty())
    {
        throw ArgumentError("prefabPool.prefabPoolName is empty");
    }
    if (GetTemplatePool(template_))
    {
        throw ArgumentError(Format("Prefab '{0}' is already in  SpawnPool '{1}'. Prefabs can be in more than 1 "
                                   "SpawnPool but cannot be in the same SpawnPool twice.",
                                   template_, poolName));
    }

    templates._Add(templatePool->templatePoolName, template_);
    templatePool->m_SpawnPool = this;
    _templatePools.push_back(templatePool);
    m_PoolOfTemplate.TryAdd(template_, templatePool);
    if (templatePool->_preloaded)
    {
        return;
    }
    if (logMessages)
    {
        EngineLog::Info(
            Format("SpawnPool {0}: Preloading {1} {2}", poolName, templatePool->preloadAmount, NameOf(template_)));
    }
    templatePool->PreloadInstances();
}

void SpawnPool::RemoveTemplatePool(const Ref<TemplatePool>& templatePool)
{
    const Ref<TemplatePool> held = templatePool;
    if (RemoveFirst(_templatePools, held))
    {
        ForgetContentsOf(held);
    }
}

void SpawnPool::ForgetContentsOf(const Ref<TemplatePool>& templatePool)
{
    RemoveTemplate(templatePool);
    m_PoolOfTemplate.Remove(templatePool->templateTransform);
    for (const InstanceList* instances : {&templatePool->_spawned, &templatePool->_despawned})
    {
        for (const Ref<Transform>& instance : instances->ToVector())
        {
            _spawned.Forget(instance);
            m_PoolOfInstance.Remove(instance);
        }
    }
}

void SpawnPool::RemoveTemplate(const Ref<TemplatePool>& templatePool)
{
    templates._Remove(templatePool->templatePoolName);
}

void SpawnPool::ClearTemplates()
{
    _spawned.Clear();
    for (const Ref<TemplatePool>& pool : std::exchange(_templatePools, {}))
    {
        pool->SelfDestruct();
    }
    templates._Clear();
    m_PoolOfTemplate.clear();
    m_PoolOfInstance.clear();
}

Ref<TemplatePool> SpawnPool::GetTemplatePool(const Ref<Transform>& template_) const
{
    for (const Ref<TemplatePool>& pool : _templatePools)
    {
        if (!pool->templateObject)
        {
            EngineLog::Error(
                Format("SpawnPool {0} -> {1}: PrefabPool.prefabGO is null", poolName, pool->templatePoolName));
        }
        else if (template_ && pool->templateObject == template_->sceneObject())
        {
            return pool;
        }
    }
    return nullptr;
}

Ref<TemplatePool> SpawnPool::GetTemplatePool(std::string_view name) const
{
    const auto isNamed = [&](const Ref<TemplatePool>& pool) { return pool->templatePoolName == name; };
    const auto found = std::ranges::find_if(_templatePools, isNamed);
    return found != _templatePools.end() ? *found : nullptr;
}

Ref<Transform> SpawnPool::GetTemplate(std::string_view name) const
{
    Ref<Transform> template_;
    GetTemplate(name, template_);
    return template_;
}

bool SpawnPool::GetTemplate(std::string_view name, Ref<Transform>& template_) const
{
    return templates.TryGetValue(name, template_);
}

Ref<SceneObject> SpawnPool::GetTemplate(const Ref<SceneObject>& instance) const
{
    const Ref<TemplatePool> pool = m_PoolOfInstance.GetOrDefault(instance->transform());
    return pool && pool->Contains(instance->transform()) ? pool->templateObject : nullptr;
}

void SpawnPool::SetupTemplatePool(const Ref<TemplatePool>& templatePool) const
{
    runtimeTemplatePoolConfigOfTemplate.GetOrDefault(templatePool->templatePoolName, templatePoolConfig)
        .SetupTemplatePool(templatePool);
}

void SpawnPool::SetupTemplatePool(std::string_view name)
{
    runtimeTemplatePoolConfigOfTemplate.Remove(name);
    ApplyToPool(name, templatePoolConfig);
}

void SpawnPool::SetupTemplatePool(const std::string& name, const TemplatePoolConfig& option)
{
    ApplyToPool(name, option);
    runtimeTemplatePoolConfigOfTemplate.Set(name, option);
}

void SpawnPool::SetupTemplatePool(const std::string& name, std::string_view optionName)
{
    if (const TemplatePoolConfig* option = runtimeTemplatePoolConfig.Find(optionName))
    {
        SetupTemplatePool(name, *option);
    }
}

void SpawnPool::ClearRuntimeTemplatePoolConfigOfTemplate()
{
    for (const auto& [name, option] : runtimeTemplatePoolConfigOfTemplate)
    {
        ApplyToPool(name, templatePoolConfig);
    }
    runtimeTemplatePoolConfigOfTemplate.clear();
}

void SpawnPool::ApplyToPool(std::string_view name, const TemplatePoolConfig& option) const
{
    if (const Ref<TemplatePool> pool = GetTemplatePool(name))
    {
        option.SetupTemplatePool(pool);
    }
}

Ref<SceneObject> SpawnPool::InstantiateTemplate(const Ref<SceneObject>& template_, Vector3 position,
                                                Quaternion rotation) const
{
    return instantiateDelegates ? instantiateDelegates(template_, position, rotation)
                                : InstanceHandler::InstantiateTemplate(template_, position, rotation);
}

void SpawnPool::DestroyInstance(const Ref<SceneObject>& instance) const
{
    if (destroyDelegates)
    {
        destroyDelegates(instance);
    }
    else
    {
        InstanceHandler::DestroyInstance(instance);
    }
}

void SpawnPool::ForceClearDespawned(int cullCount, bool cullSelf)
{
    for (const Ref<TemplatePool>& pool : std::vector(_templatePools))
    {
        if (cullSelf)
        {
            pool->cullSelfWhenEmpty = true;
            pool->cullAbove = 0;
        }
        pool->ClearDespawned(cullCount);
    }
}

} // namespace Palomir
