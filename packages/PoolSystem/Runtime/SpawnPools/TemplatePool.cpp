/*
 * Keeps the instances of one template in two lists, _spawned and _despawned, and moves them
 * between the two instead of destroying them. A spawn reuses the newest despawned instance or
 * instantiates another; a despawn puts it back and may switch culling on. OnUpdate then destroys
 * surplus instances in small passes, after a delay that quick spawns stretch and calm periods
 * shorten. Get leaves m_SpawnPool unset, and it must be set before spawning, preloading or
 * culling. Cleanup hands the pool back to a static object pool, from which Get readies it for
 * another template.
 */
#include "PoolSystem/Runtime/SpawnPools/TemplatePool.h"

#include "AssetPackage/Handles.h"
#include "AssetPackageSupport/Runtime/Handles/AssetHandleHolder.h"
#include "Engine/Frame/Time.h"
#include "PoolSystem/Runtime/SpawnPools/SpawnPool.h"

namespace Palomir
{

namespace
{

// Compared with a squared length, so it catches positions within about 0.00001 units of the
// origin.
constexpr float k_ZeroSquaredDistance = 9.9999994e-11f;
// For unit quaternions this dot is the cosine of half the angle between them, so rotations within
// about 0.16 degrees of the identity match.
constexpr float k_SameRotationDot = 0.999999f;

} // namespace

Ref<TemplatePool> TemplatePool::Get(const Ref<Transform>& template_)
{
    Ref<TemplatePool> pool = ObjectPoolExtensions::Get(s_TemplatePool());
    pool->OnSpawn(template_);
    return pool;
}

const Ref<ObjectPool<TemplatePool>>& TemplatePool::s_TemplatePool()
{
    return StaticObjectPool<TemplatePool>();
}

TemplatePool::TemplatePool() : m_AssetRef(New<AssetHandleHolder>())
{
}

void TemplatePool::OnSpawn(const Ref<Transform>& template_)
{
    // Settings are reset before Init, which copies cullDelay into the running delay; the other way
    // round, the pool would start with its previous user's delay.
    static_cast<TemplatePoolSettings&>(*this) = {};
    Init();
    templatePoolName.clear();
    templateTransform = template_;
    templateObject = template_ ? template_->sceneObject() : nullptr;
    cleanuped = false;
    _preloaded = false;
}

void TemplatePool::RecycleSelf()
{
    s_TemplatePool()->Recycle(this);
}

bool TemplatePool::Contains(const Ref<Transform>& instance) const
{
    if (!templateObject)
    {
        EngineLog::Error(Format("SpawnPool {0}: PrefabPool.prefabGO is null", m_SpawnPool->poolName));
    }
    return _spawned.Contains(instance) || _despawned.Contains(instance);
}

// Also drops whatever quick spawns had added to the running delay.
void TemplatePool::SetCullDelayTime(int seconds)
{
    cullDelay = seconds;
    Init();
}

void TemplatePool::SetAssetRef(const Ref<AssetHandle>& handle)
{
    m_AssetRef->Set(handle);
}

Ref<Transform> TemplatePool::SpawnInstance(Vector3 position, Quaternion rotation)
{
    TakeBackOldestAtLimit();
    Ref<Transform> instance = _despawned.empty() ? SpawnNew(position, rotation) : ReuseNewest(position, rotation);
    // Reached even when SpawnNew refuses at the limit, so a refused spawn puts off the next cull
    // pass as well.
    OnAfterSpawn();
    return instance;
}

void TemplatePool::TakeBackOldestAtLimit()
{
    // Counts only instances that are out, since a waiting one can be reused without taking any
    // back. With limitAmount 3 and three out, the oldest is despawned here and, now the newest in
    // _despawned, is handed straight out again by ReuseNewest.
    if (limitInstances && limitFIFO && _spawned.count() >= limitAmount && !_spawned.empty())
    {
        const Ref<Transform> oldest = _spawned.oldest();
        if (!oldest)
        {
            Forget(oldest); // Destroyed without a pooled asset to report it, so its place is free.
            return;
        }
        // DespawnInstance updates only this pool's lists, so the spawn pool's own list is
        // corrected here.
        m_SpawnPool->_spawned.Remove(oldest);
        DespawnInstance(oldest);
    }
}

Ref<Transform> TemplatePool::ReuseNewest(Vector3 position, Quaternion rotation)
{
    Ref<Transform> instance = _despawned.newest();
    if (!instance)
    {
        // Nobody can despawn it, so counting it would keep the pool and its asset alive for good.
        Forget(instance);
        throw NullReferenceError("Make sure you didn't delete a despawned instance directly.");
    }
    _despawned.Remove(instance);
    _spawned.Append(instance);
    // Moved before activation, so that a deactivated instance does not become active at its old
    // place.
    instance->SetPositionAndRotation(position, rotation);
    instance->sceneObject()->SetActive(true);
    return instance;
}

Ref<Transform> TemplatePool::SpawnNew(Vector3 position, Quaternion rotation)
{
    if (limitInstances && totalCount() >= limitAmount)
    {
        return nullptr;
    }
    const Ref<SpawnPool> owner = spawnPool();
    const Ref<Transform> root = owner->spawnPoolRoot();
    // A caller who really wants the world origin gets the root's position too.
    if (position.sqrMagnitude() < k_ZeroSquaredDistance)
    {
        position = root->position();
    }
    if (Quaternion::Dot(rotation, Quaternion::identity) > k_SameRotationDot)
    {
        rotation = root->rotation();
    }

    Ref<Transform> instance = owner->InstantiateTemplate(templateObject, position, rotation)->transform();
    if (!owner->dontReparent())
    {
        InstanceHandler::SetParent(instance, root);
    }
    _spawned.Append(instance);
    // Lets the spawn pool find this pool from an instance; Forget removes the entry again.
    owner->m_PoolOfInstance.Set(instance, this);
    return instance;
}

void TemplatePool::OnAfterSpawn()
{
    const float now = Time::realtimeSinceStartup();
    // Must read m_LastSpawnTime before it is overwritten below. As that starts at 0, a first spawn
    // 10 seconds after start-up counts as a 10-second interval.
    SmartSpawnCullDelay(now - m_LastSpawnTime);
    m_CullDelayTimePassed = 0.0f;
    m_LastSpawnTime = now;
}

void TemplatePool::SmartSpawnCullDelay(float interval)
{
    if (interval < static_cast<float>(cullDelay))
    {
        // With cullDelay 20, a spawn 5 seconds after the last raises the delay from 20 to 23. With
        // the defaults, delay and maximum are both 60, so nothing is added.
        m_RuntimeCullDelay = std::min(m_RuntimeCullDelay + smartCullDelayIncr, smartCullDelayMax);
    }
}

bool TemplatePool::DespawnInstance(const Ref<Transform>& instance)
{
    MoveToDespawned(instance);
    instance->sceneObject()->SetActive(false);
    StartCullAbove();
    return true;
}

void TemplatePool::MoveToDespawned(const Ref<Transform>& instance)
{
    _spawned.Remove(instance);
    _despawned.Append(instance);
}

void TemplatePool::StartCullAbove()
{
    // Evaluated as an instance comes back: with cullAbove 50, culling starts once a despawn finds
    // 51 instances in total.
    cullingActive = cullingActive || (cullDespawned && totalCount() > cullAbove);
}

void TemplatePool::PreloadInstances()
{
    // The flag is set before the template is checked, so an attempt without a template also uses
    // up the one preload.
    if (std::exchange(_preloaded, true))
    {
        EngineLog::Info(PreloadMessage("Already preloaded! You cannot preload twice. If you are running this through "
                                       "code, make sure it isn't also defined in the Inspector."));
        return;
    }
    if (!templateTransform)
    {
        EngineLog::Error(PreloadMessage("Prefab cannot be null."));
        return;
    }

    ReconcilePreloadSettings();
    if (preloadTime)
    {
        m_Preload = m_SpawnPool->behaviour->StartRoutine(PreloadOverTime());
    }
    else
    {
        // Existing instances count towards the amount: 5 wanted with 2 present makes 3. The number
        // is fixed up front, so the loop ends even if SpawnNew returns nothing at the limit.
        for (int missing = preloadAmount - totalCount(); missing > 0; --missing)
        {
            PreloadOne();
        }
    }
    OnAfterSpawn();
}

std::string TemplatePool::PreloadMessage(std::string_view text) const
{
    return Format("SpawnPool {0} ({1}): {2}", m_SpawnPool->poolName, NameOf(templateTransform), text);
}

// The order matters, as the last check uses the amount the first may have lowered: limit 10,
// preload 20 and 15 frames end as preload 10 and 10 frames. The culling check only warns.
void TemplatePool::ReconcilePreloadSettings()
{
    if (limitInstances && limitAmount < preloadAmount)
    {
        EngineLog::Warning(PreloadMessage("You turned ON 'Limit Instances' and entered a 'Limit Amount' greater than "
                                          "the 'Preload Amount'! Setting preload amount to limit amount."));
        preloadAmount = limitAmount;
    }
    if (!cullSelfWhenEmpty && cullDespawned && cullAbove < preloadAmount)
    {
        EngineLog::Warning(
            PreloadMessage("You turned ON Culling and entered a 'Cull Above' threshold greater than the 'Preload "
                           "Amount'! This will cause the culling feature to trigger immediatly, which is wrong "
                           "conceptually. Only use culling for extreme situations. See the docs."));
    }
    if (preloadTime && preloadAmount < preloadFrames)
    {
        EngineLog::Warning(
            PreloadMessage("Preloading over-time is on but the frame duration is greater than the number of instances "
                           "to preload. The minimum spawned per frame is 1, so the maximum time is the same as the "
                           "number of instances. Changing the preloadFrames value..."));
        preloadFrames = preloadAmount;
    }
}

void TemplatePool::PreloadOne()
{
    if (const Ref<Transform> instance = SpawnNew())
    {
        DespawnInstance(instance);
    }
}

Routine TemplatePool::PreloadOverTime()
{
    co_await WaitSeconds(preloadDelay);

    // Counted after the delay, so instances made meanwhile are not made twice.
    const int remaining = preloadAmount - totalCount();
    const int portions = remaining > 0 ? preloadFrames : 0;
    for (int portion = 0; portion < portions && totalCount() <= preloadAmount; ++portion)
    {
        // The last portion takes the remainder: 7 instances in 3 portions go 2, 2 and 3. Each
        // instance still takes its own frame; portions only set how often the total is checked
        // again.
        const int extra = portion == portions - 1 ? remaining % portions : 0;
        for (int left = remaining / portions + extra; left > 0; --left)
        {
            PreloadOne();
            co_await NextFrame();
        }
    }
}

bool TemplatePool::OnUpdate(float deltaTime)
{
    if (!cullingActive)
    {
        return true;
    }
    RelaxCullDelay(deltaTime);
    m_CullDelayTimePassed += deltaTime;
    if (m_CullDelayTimePassed < static_cast<float>(m_RuntimeCullDelay))
    {
        return true;
    }
    m_CullDelayTimePassed = 0.0f;

    // The one place that can answer false. A pass that destroys the last instance still answers
    // true, and the next pass reports the pool empty.
    if (totalCount() <= cullAbove)
    {
        return !shouldRemoveItself();
    }
    // With 70 instances, cullAbove 50 and 5 per pass, reaching 50 takes four passes, provided
    // enough are despawned; those in use are not destroyed.
    for (int step = 0; step < cullMaxPerPass && hasSurplus(); ++step)
    {
        if (!DestroyNewestDespawned())
        {
            EngineLog::Error(Format("Inst already Destroy {0}", templatePoolName));
        }
    }
    return true;
}

void TemplatePool::RelaxCullDelay(float deltaTime)
{
    m_SmartCullDelayDecrTimePassed += deltaTime;
    if (m_SmartCullDelayDecrTimePassed >= static_cast<float>(smartCullDelayDecrInterval))
    {
        m_SmartCullDelayDecrTimePassed = 0.0f;
        m_RuntimeCullDelay = std::max(m_RuntimeCullDelay - smartCullDelayIncr, cullDelay);
    }
}

void TemplatePool::ClearDespawned(int cullCount)
{
    if (cullCount < 0 && cullSelfWhenEmpty)
    {
        DOClearDespawnedImmediate();
    }
}

void TemplatePool::DOClearDespawnedImmediate()
{
    while (hasSurplus())
    {
        if (!DestroyNewestDespawned())
        {
            EngineLog::Warning(Format("PrefabPool {0} inst has destroy", templatePoolName));
        }
    }
    if (shouldRemoveItself())
    {
        SelfCleanup(false);
    }
}

bool TemplatePool::DestroyNewestDespawned()
{
    const Ref<Transform> instance = _despawned.newest();
    // Forgotten before the check, so that a vanished instance leaves the list too; otherwise the
    // loop in DOClearDespawnedImmediate would meet it again forever.
    Forget(instance);
    if (!instance)
    {
        return false;
    }
    m_SpawnPool->DestroyInstance(instance->sceneObject());
    return true;
}

void TemplatePool::Forget(const Ref<Transform>& instance)
{
    _spawned.Forget(instance);
    _despawned.Forget(instance);
    m_SpawnPool->_spawned.Forget(instance);
    m_SpawnPool->m_PoolOfInstance.Remove(instance);
}

void TemplatePool::SelfCleanup(bool fromUpdate)
{
    // Leaving the spawn pool may drop the last other reference, and this one keeps the pool alive
    // until it is recycled.
    const Ref<TemplatePool> held = this;
    if (!BeginCleanup())
    {
        return;
    }
    if (const Ref<SpawnPool> owner = spawnPool())
    {
        if (fromUpdate)
        {
            owner->ForgetContentsOf(this);
        }
        else
        {
            owner->RemoveTemplatePool(this);
        }
    }
    DropTemplate();
    // OnSpawn does not reset the timers or cullingActive, so the next template would inherit them.
    m_CullDelayTimePassed = 0.0f;
    m_SmartCullDelayDecrTimePassed = 0.0f;
    m_RuntimeCullDelay = 0;
    m_LastSpawnTime = 0.0f;
    cullingActive = false;
    // Comes last, because from here on Get may hand the pool to another template.
    RecycleSelf();
}

void TemplatePool::SelfDestruct()
{
    if (!BeginCleanup())
    {
        return;
    }
    for (const InstanceList* instances : {&_despawned, &_spawned})
    {
        for (const Ref<Transform>& instance : instances->ToVector())
        {
            if (instance)
            {
                m_SpawnPool->DestroyInstance(instance->sceneObject());
            }
        }
    }
    // Has to follow the loop, which reaches DestroyInstance through the m_SpawnPool cleared here.
    DropTemplate();
    m_AssetRef = nullptr;
}

bool TemplatePool::BeginCleanup()
{
    if (std::exchange(cleanuped, true))
    {
        EngineLog::Error(Format("prefabPool {0} already cleanup", templatePoolName));
        return false;
    }
    if (m_Preload)
    {
        // A timed preload left running would go on adding instances to a pool that is gone or
        // serves another template.
        m_Preload->Stop();
    }
    return true;
}

// Destroys no instances, only lets go of them. The asset holder itself stays, ready for the next
// SetAssetRef.
void TemplatePool::DropTemplate()
{
    templateTransform = nullptr;
    templateObject = nullptr;
    m_SpawnPool = nullptr;
    _spawned.Clear();
    _despawned.Clear();
    m_AssetRef->Release();
}

void TemplatePool::nameInstance(const Ref<Transform>& instance) const
{
    // Meant for an instance not yet counted: with four in the pool, "Orc" becomes "Orc005".
    instance->setName(instance->name() + FormatValue(totalCount() + 1, "#000"));
}

void TemplatePool::inspectorInstanceConstructor()
{
    templateObject = templateTransform->sceneObject();
    _spawned.Clear();
    _despawned.Clear();
}

Ref<NOOPTemplatePool> NOOPTemplatePool::Get(const Ref<Transform>& template_)
{
    Ref<NOOPTemplatePool> pool = ObjectPoolExtensions::Get(StaticObjectPool<NOOPTemplatePool>());
    pool->OnSpawn(template_);
    return pool;
}

bool NOOPTemplatePool::DespawnInstance(const Ref<Transform>& instance)
{
    MoveToDespawned(instance);
    StartCullAbove();
    return true;
}

// Must return to the object pool that NOOPTemplatePool::Get draws from; in the base class's pool,
// it would be handed out as a plain TemplatePool and leave despawned instances active.
void NOOPTemplatePool::RecycleSelf()
{
    StaticObjectPool<NOOPTemplatePool>()->Recycle(this);
}

} // namespace Palomir
