/*
 * Carries a template through its life, from set-up and waking to sleep and its return or
 * destruction. `Wakeup` and `Sleep` guard the state and delegate to the virtual `DOWakeup` and
 * `DOSleep`, which subclasses replace to delay the end; `DOSleepSelf` is where that end happens.
 * The spawn pool's notices collect references once, restore scale and speed before a play and
 * clear per-play state after it. `SetupOnce` has to run before sorting or distance scaling can use
 * the collected renderers and behaviour.
 */
#include "EffectSystem/Runtime/Templates/PmrEffectAssetBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Extensions/CloneUtility.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "Core/Runtime/Pools/TempList.h"
#include "EffectSystem/Runtime/Manager/EffectObject.h"
#include "EffectSystem/Runtime/Motion/EM_MotionBehaviour.h"
#include "Engine/Maths/Maths.h"
#include "Skeletal/BoneFollower.h"

namespace Palomir::EffectSystem
{

PMR_REFLECT_ENUM(AwakeState, eNone, eAwake, eSleep);
PMR_REFLECT_ENUM(EffectDurationType, Auto, Once, Loop, Custom);

PMR_REFLECT(PmrEffectAssetBehaviour, RendererGroupBehaviour)
{
    PMR_FIELD(isAdaptiveSize);
    PMR_FIELD(volume);
    PMR_FIELD(m_HasTrailRenderer);
    PMR_FIELD(m_AddonBehaviours);
    PMR_FIELD(m_PostEffectAndCameraEffectNodes);
    PMR_FIELD(SleepDelay);
    PMR_FIELD(m_DistanceScaleBehaviour);
    PMR_FIELD(ScaleModelType);
    PMR_FIELD(boneFollowers);
    PMR_FIELD(effectDurationType);
    PMR_FIELD(customLifeTime);
}

void PmrEffectAssetBehaviour::Wakeup(float particleLifetime, bool isRespawn)
{
    // A respawn passes even while awake, so its life and subclass state start afresh.
    if (isRespawn || m_HasAwake != AwakeState::eAwake)
    {
        m_HasAwake = AwakeState::eAwake;
        // The object is activated and its life set before `DOWakeup`, because the loop controller
        // refuses to wake an inactive object.
        SetSystemActive(true);
        SetCurrentLifeTime(particleLifetime);
        DOWakeup(isRespawn);
        return;
    }
    PmrDebug::LogWarningFormat("{0} has already awaken", name());
}

void PmrEffectAssetBehaviour::Sleep()
{
    if (m_HasAwake != AwakeState::eSleep)
    {
        // Marked before `DOSleep`, so a nested call to `Sleep` finds it asleep and does not end
        // the template twice.
        m_HasAwake = AwakeState::eSleep;
        DOSleep();
    }
}

void PmrEffectAssetBehaviour::DOSleep()
{
    DOSleepSelf();
}

void PmrEffectAssetBehaviour::DOWakeup(bool isRespawn)
{
    setEnabled(true);
}

void PmrEffectAssetBehaviour::DOSleepSelf()
{
    setEnabled(false);
    // An effect object above the template takes precedence over pool and destruction. A holder
    // without a target falls through to them.
    if (const Ref<EffectObjectBehavoiur> holder = GetComponentInParent<EffectObjectBehavoiur>(true))
    {
        if (const Ref<EffectObject> effect = holder->target)
        {
            effect->DestroyEffect();
            return;
        }
    }
    if (const Ref<PooledAsset> asset = pooledAsset())
    {
        asset->Despawn();
        return;
    }
    CloneUtility::DestorySceneObject(sceneObject());
}

void PmrEffectAssetBehaviour::DoSleepTest()
{
    TestSleep = true;
    Sleep();
}

void PmrEffectAssetBehaviour::Kill()
{
    // Detached first, so the end of its former parent does not take it along during the delay.
    transform()->SetParent(nullptr, true);
    if (SleepDelay > 0.0f)
    {
        DOSleep();
        Destroy(sceneObject(), SleepDelay);
        return;
    }
    Destroy(sceneObject());
}

void PmrEffectAssetBehaviour::SetSystemActive(bool active)
{
    sceneObject()->SetActive(active);
}

void PmrEffectAssetBehaviour::SetScaleMode()
{
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>(false))
    {
        system->scalingMode = ScaleModelType;
    }
}

void PmrEffectAssetBehaviour::ResetSortInfo(std::string sortLayerName, int sortOrder, int layer)
{
    m_SortingLayerName = std::move(sortLayerName);
    m_SortingOrder = sortOrder;
    m_Layer = layer;
    // The values are only stored here; `ResetRendererSorting` applies them, and the flag lasts
    // until the instance is despawned.
    m_ResetSort = true;
}

void PmrEffectAssetBehaviour::ResetRendererSorting()
{
    // The renderer list is null until `SetupOnce` has run, so an earlier call changes nothing.
    if (!m_ResetSort || !m_Renderers)
    {
        return;
    }
    for (const Ref<Renderer>& renderer : *m_Renderers)
    {
        if (!renderer)
        {
            continue;
        }
        renderer->setSortingLayerName(m_SortingLayerName);
        // Layer 0 and the initial -1 both mean that the renderers' objects keep their own layer.
        if (m_Layer > 0)
        {
            renderer->sceneObject()->setLayer(m_Layer);
        }
    }
}

void PmrEffectAssetBehaviour::PauseParticleSystems()
{
    if (m_RuntimePauseParticleSystems)
    {
        return;
    }
    m_RuntimePauseParticleSystems = true;
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>(false))
    {
        if (!system->isPaused())
        {
            // The loop visits the child systems itself, so each is paused on its own.
            system->Pause(false);
        }
    }
}

void PmrEffectAssetBehaviour::ResumeParticleSystems()
{
    if (!m_RuntimePauseParticleSystems)
    {
        return;
    }
    m_RuntimePauseParticleSystems = false;
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>(false))
    {
        // Only paused systems are played, which keeps one that had already finished from starting
        // over.
        if (system->isPaused())
        {
            system->Play(false);
        }
    }
}

void PmrEffectAssetBehaviour::OnCreateFromSpawnPool(const Ref<IPooledAsset>& pooledAsset)
{
    SetupOnce();
}

void PmrEffectAssetBehaviour::SetupOnce()
{
    if (m_IsSetUp)
    {
        return;
    }
    // Set before the work, since a second run would take another list from the pool and lose the
    // first.
    m_IsSetUp = true;
    if (m_HasTrailRenderer)
    {
        // Borrowed for the life of the instance and handed back in `OnDestroy`; `m_HasTrailList`
        // remembers that debt.
        m_TrailRenderers = ListPool<Ref<TrailRenderer>>::Get();
        m_HasTrailList = true;
        GetComponentsInChildren(false, m_TrailRenderers);
    }
    CacheRenderers();
    m_Renderers = renderers();
    m_CachedTransform = transform();
    // Later calls test this flag instead of the reference, so a behaviour assigned after the
    // set-up is not used.
    m_HasDistanceScaleBehaviour = m_DistanceScaleBehaviour != nullptr;
    if (m_HasDistanceScaleBehaviour)
    {
        m_DistanceScaleBehaviour->OnCreate();
    }
}

void PmrEffectAssetBehaviour::OnRespawnFromSpawnPool()
{
    ResumeParticleSystems();
    if (m_HasDistanceScaleBehaviour)
    {
        m_DistanceScaleBehaviour->Reset();
    }
    // The scale is written back only if `SetLocalScale` changed it, which leaves an authored root
    // scale alone on other instances.
    if (m_LocalScaleDirty)
    {
        m_LocalScaleDirty = false;
        transform()->setLocalScale(Vector3(1.0f, 1.0f, 1.0f));
    }
    // Undoes a time scale left from the last play; at normal speed it returns at once.
    SetTimeScale(1.0f);
}

void PmrEffectAssetBehaviour::OnDespawnToSpawnPool()
{
    RendererGroupBehaviour::OnDespawnToSpawnPool();
    // Neither awake nor asleep, so the next `Wakeup` passes its check even without the respawn
    // flag.
    m_HasAwake = AwakeState::eNone;
    // Explicit sorting belongs to one play: the next play of this instance keeps the template's own layers.
    m_ResetSort = false;
    for (const Ref<TrailRenderer>& trail : m_TrailRenderers)
    {
        if (trail)
        {
            // Old trail points would otherwise be joined to the position of the next play.
            trail->Clear();
        }
    }
    DisableAddons();
}

void PmrEffectAssetBehaviour::EnableAddons(const Ref<IAddonEnableData>& bindData)
{
    for (const Ref<EM_AddonBehaviour>& addon : m_AddonBehaviours)
    {
        if (addon)
        {
            addon->EnableAddon(bindData);
        }
    }
}

void PmrEffectAssetBehaviour::DisableAddons()
{
    for (const Ref<EM_AddonBehaviour>& addon : m_AddonBehaviours)
    {
        if (addon)
        {
            addon->DisableAddon();
        }
    }
}

void PmrEffectAssetBehaviour::SetTimeScale(float timeScale)
{
    if (Maths::Approximately(timeScale, m_TimeScale))
    {
        return;
    }
    if (!m_TimeScaleModule)
    {
        // The module is built for the first scale other than 1, so a template at normal speed
        // skips the collecting. After a change to 0.5, a return to 1 goes through the existing
        // module to restore the speed.
        if (Maths::Approximately(timeScale, 1.0f))
        {
            return;
        }
        m_TimeScaleModule = New<PmrTimeScaleModule>();
        m_TimeScaleModule->Collect(sceneObject());
    }
    m_TimeScale = timeScale;
    m_TimeScaleModule->SetTimeScale(timeScale);
}

void PmrEffectAssetBehaviour::SetPmrTime(const Ref<IPmrTime>& time, float additivityAnimationSpeed)
{
    // Once per play, so the list comes from the pool rather than the heap.
    std::vector<Ref<EM_MotionBehaviour>> motions = ListPool<Ref<EM_MotionBehaviour>>::Get();
    GetComponentsInChildren(false, motions);
    for (const Ref<EM_MotionBehaviour>& motion : motions)
    {
        // Every motion component found gets the same clock, so they advance together.
        motion->InitTime(time, additivityAnimationSpeed);
    }
    ListPool<Ref<EM_MotionBehaviour>>::Release(std::move(motions));
}

void PmrEffectAssetBehaviour::SetDistanceZScale(float distanceScale)
{
    if (m_HasDistanceScaleBehaviour)
    {
        m_DistanceScaleBehaviour->SetDistanceScale(distanceScale);
        return;
    }
    // Without a distance behaviour the root is stretched along z alone: a distance scale of 2.5
    // gives (1, 1, 2.5).
    SetLocalScale(Vector3(1.0f, 1.0f, distanceScale));
}

void PmrEffectAssetBehaviour::SetLocalScale(Vector3 scale)
{
    // Tells `OnRespawnFromSpawnPool` to put the scale back to one.
    m_LocalScaleDirty = true;
    transform()->setLocalScale(scale);
}

void PmrEffectAssetBehaviour::BindBoneFollower(const Ref<SkeletonRenderer>& skeleton)
{
    for (const Ref<Component>& follower : boneFollowers)
    {
        // The list may mix both follower kinds; the cast yields null for the other kind, which
        // this overload skips.
        if (const Ref<BoneFollower> bone = follower.As<BoneFollower>())
        {
            bone->skeletonRenderer = skeleton;
            // The bone comes from the follower object's name, so renaming that object changes what
            // it follows.
            bone->SetBone(GetBoneName(bone->sceneObject()->name()));
        }
    }
}

void PmrEffectAssetBehaviour::BindBoneFollower(const Ref<SkeletonGraphic>& skeleton)
{
    for (const Ref<Component>& follower : boneFollowers)
    {
        if (const Ref<BoneFollowerGraphic> bone = follower.As<BoneFollowerGraphic>())
        {
            bone->skeletonGraphic = skeleton;
            bone->SetBone(GetBoneName(bone->sceneObject()->name()));
        }
    }
}

std::string PmrEffectAssetBehaviour::GetBoneName(std::string_view nodeName)
{
    const std::size_t last = nodeName.rfind('_');
    // "fx_arm_L" gives "L". "_hand" and "hand_" come back whole, as does a name without an
    // underscore, so the result is empty only for an empty name.
    if (last != std::string_view::npos && last > 0 && last + 1 < nodeName.size())
    {
        return std::string(nodeName.substr(last + 1));
    }
    return std::string(nodeName);
}

void PmrEffectAssetBehaviour::OnDestroy()
{
    if (m_HasTrailList)
    {
        // Cleared with the release, so a second call cannot give the same list back twice.
        m_HasTrailList = false;
        ListPool<Ref<TrailRenderer>>::Release(std::move(m_TrailRenderers));
        m_TrailRenderers = {};
    }
    RendererGroupBehaviour::OnDestroy();
}

} // namespace Palomir::EffectSystem
