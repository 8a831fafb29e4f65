#pragma once

#include "Core/Runtime/Pools/ObjectPool.h"
#include "Engine/Routines/RunningRoutine.h"
#include "Engine/Scenes/SceneObject.h"
#include "PoolSystem/Runtime/SpawnPools/InstanceList.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class AssetHandle;
}

namespace Palomir
{

class AssetHandleHolder;
class SpawnPool;

/// How a template pool preloads, limits and culls its instances.
struct TemplatePoolSettings
{
    int preloadAmount = 1;
    bool preloadTime = false;  ///< Makes one instance a frame instead of all at once.
    int preloadFrames = 2;     ///< The portions of such a preload; 0 makes nothing.
    float preloadDelay = 0.0f; ///< Seconds of game time before it starts.

    bool limitInstances = false;
    int limitAmount = 100;  ///< Spawned and despawned together.
    bool limitFIFO = false; ///< At the limit, takes back the oldest instance instead of refusing.

    bool cullDespawned = false;     ///< Whether it culls at all.
    bool cullSelfWhenEmpty = false; ///< Leaves its spawn pool when a cull finds no instance.
    int cullAbove = 50;             ///< A cull stops at this many instances, spawned ones included.
    int cullDelay = 60;             ///< The least seconds between a spawn or a cull pass and the next pass.
    int cullMaxPerPass = 5;

    /// Each quick spawn adds `smartCullDelayIncr` seconds to the delay, up to `smartCullDelayMax`, and every
    /// `smartCullDelayDecrInterval` seconds take as much off again.
    int smartCullDelayMax = 60;
    int smartCullDelayIncr = 3;
    int smartCullDelayDecrInterval = 3;
};

/// The instances of one template: those that are out, and those that wait for reuse. Its spawn pool owns it, and game
/// code spawns and despawns through that. Template pools are pooled themselves: one that has been cleaned up may soon
/// serve another template, so look them up instead of keeping them.
class TemplatePool : public virtual Object, public TemplatePoolSettings
{
public:
    /// A pool for the template with the default settings. Name it, then hand it to `SpawnPool::CreateTemplatePool`.
    static Ref<TemplatePool> Get(const Ref<Transform>& template_);

    TemplatePool();

    Ref<SpawnPool> spawnPool() const { return m_SpawnPool.Lock(); }
    int totalCount() const { return _spawned.count() + _despawned.count(); }
    int despawnedCount() const { return _despawned.count(); }
    /// Copies, the oldest first.
    std::vector<Ref<Transform>> spawned() const { return _spawned.ToVector(); }
    std::vector<Ref<Transform>> despawned() const { return _despawned.ToVector(); }
    int runtimeCullDelay() const { return m_RuntimeCullDelay; }
    /// In real seconds since start-up; 0 for never.
    float lastSpawnTime() const { return m_LastSpawnTime; }

    /// Whether the instance is this pool's, spawned or not.
    bool Contains(const Ref<Transform>& instance) const;

    void SetCullDelayTime(int seconds);
    /// Starts the cull delay again from `cullDelay`.
    void Init() { m_RuntimeCullDelay = cullDelay; }
    /// Takes over the handle of the template's load, and releases the one it had.
    void SetAssetRef(const Ref<AssetHandle>& handle);

    /// The instance despawned last, or else `SpawnNew`. Raises `NullReferenceError` when that one was destroyed.
    virtual Ref<Transform> SpawnInstance(Vector3 position, Quaternion rotation);

    /// A new instance, or empty at the limit. The zero position and the identity stand for the pool root's.
    Ref<Transform> SpawnNew(Vector3 position = Vector3::zero, Quaternion rotation = Quaternion::identity);

    /// Deactivates the instance and keeps it. Always true; an override answers false to refuse.
    virtual bool DespawnInstance(const Ref<Transform>& instance);

    /// Makes `preloadAmount` instances, once. Settings that contradict each other are warned of.
    void PreloadInstances();

    /// Runs the cull timers. False when the pool is empty and should go.
    bool OnUpdate(float deltaTime);

    /// With a negative count and `cullSelfWhenEmpty`, `DOClearDespawnedImmediate`; otherwise nothing.
    void ClearDespawned(int cullCount);
    /// Culls down to `cullAbove` at once, and cleans up if that leaves a self-culling pool empty.
    void DOClearDespawnedImmediate();

    /// Leaves the spawn pool, forgets the instances, releases the asset and recycles itself. With `fromUpdate` it
    /// leaves its place in the spawn pool's list for the caller to remove.
    void SelfCleanup(bool fromUpdate);
    /// For the spawn pool's tear-down: destroys every instance and releases the asset. It is not recycled.
    void SelfDestruct();
    virtual void RecycleSelf();

    /// Appends a three-digit number, one above the count of instances, to the instance's name.
    void nameInstance(const Ref<Transform>& instance) const;
    /// For editor tools, after setting `templateTransform`.
    void inspectorInstanceConstructor();

    std::string templatePoolName; ///< The asset's name; must not be empty.
    Ref<Transform> templateTransform;
    Ref<SceneObject> templateObject;
    bool cleanuped = false;
    bool cullingActive = false; ///< Once set, it stays until the pool is cleaned up.

protected:
    /// Readies a new or recycled pool for a template.
    void OnSpawn(const Ref<Transform>& template_);
    void MoveToDespawned(const Ref<Transform>& instance);
    void StartCullAbove();

private:
    friend class SpawnPool;

    static const Ref<ObjectPool<TemplatePool>>& s_TemplatePool();

    void TakeBackOldestAtLimit();
    Ref<Transform> ReuseNewest(Vector3 position, Quaternion rotation);
    void OnAfterSpawn();
    void SmartSpawnCullDelay(float interval);
    void RelaxCullDelay(float deltaTime);

    std::string PreloadMessage(std::string_view text) const;
    void ReconcilePreloadSettings();
    void PreloadOne();
    Routine PreloadOverTime();

    bool hasSurplus() const { return !_despawned.empty() && totalCount() > cullAbove; }
    bool shouldRemoveItself() const { return cullSelfWhenEmpty && totalCount() == 0; }
    /// False when the instance was gone already.
    bool DestroyNewestDespawned();
    void Forget(const Ref<Transform>& instance);

    /// False, with an error in the log, when the pool has been cleaned up before.
    bool BeginCleanup();
    void DropTemplate();

    Ref<AssetHandleHolder> m_AssetRef;
    Weak<SpawnPool> m_SpawnPool;
    int m_RuntimeCullDelay = cullDelay;
    float m_LastSpawnTime = 0.0f;
    float m_CullDelayTimePassed = 0.0f;
    float m_SmartCullDelayDecrTimePassed = 0.0f;
    InstanceList _spawned;
    InstanceList _despawned;
    bool _preloaded = false;
    Weak<RunningRoutine> m_Preload;
};

/// A template pool that leaves despawned instances active.
class NOOPTemplatePool : public TemplatePool
{
public:
    static Ref<NOOPTemplatePool> Get(const Ref<Transform>& template_);

    bool DespawnInstance(const Ref<Transform>& instance) override;
    void RecycleSelf() override;
};

} // namespace Palomir
