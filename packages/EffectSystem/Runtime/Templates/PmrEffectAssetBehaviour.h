#pragma once

#include "Core/Runtime/Clocks/IPmrTime.h"
#include "Core/Runtime/Common/PmrTimeScaleModule.h"
#include "Core/Runtime/SpawnPools/IPooledAsset.h"
#include "EffectSystem/Runtime/Motion/EM_AddonBehaviour.h"
#include "EffectSystem/Runtime/Motion/EM_DistanceScaleBehaviour.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "PoolSystem/Runtime/Renderers/RendererGroupBehaviour.h"
#include "Skeletal/SkeletonGraphic.h"
#include "Skeletal/SkeletonRenderer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Palomir::EffectSystem
{

/// A component whose time scale the effect sets.
class IPmrTimeScaleControlEffectBehaviour : public virtual Object
{
public:
    virtual float timeScale() const = 0;
    virtual void SetTimeScale(float timeScale) = 0;
};

enum class AwakeState : std::uint8_t
{
    eNone = 0,
    eAwake = 1,
    eSleep = 2,
};

enum class EffectDurationType : std::int32_t
{
    Auto = 0,
    Once = 1,
    Loop = 2,
    Custom = 3,
};

/// The component on the root of every effect template: the template's side of its effect. It wakes and sleeps the
/// template, ends it (through its effect object when it has one, else by returning it to its spawn pool or destroying
/// it), applies sorting and layers to its renderers, scales it by distance, hands the effect's clock and time scale to
/// what animates under it and switches its add-ons. Renderers and trails are collected once per instance: when the
/// spawn pool makes it, or when its effect first sets it up outside a pool (`SetupOnce`).
class PmrEffectAssetBehaviour : public RendererGroupBehaviour,
                                public IEffectPooledBehaviour,
                                public IPmrTimeScaleControlEffectBehaviour
{
    PMR_DESCRIBED;

public:
    /// The mark of a life controller without a life time, and the threshold of that mark.
    static constexpr float UNSET_LIFETIME = -255.0f;
    static constexpr float UNSET_LIFETIME_ASSERT = -128.0f;
    static inline bool TestSleep = false;

    /// Wakes the template with a life in seconds (-1 endless); an awake one only warns, unless it is a respawn.
    void Wakeup(float particleLifetime, bool isRespawn);
    /// Ends the template's run; a sleeping one does nothing.
    virtual void Sleep();
    virtual void DOSleep();
    virtual void DOWakeup(bool isRespawn);
    /// Disables the component and ends the template: through its effect, else back to its pool, else destroyed.
    virtual void DOSleepSelf();
    virtual void Pause() {}
    virtual void Resume() {}
    virtual void SetCurrentLifeTime(float time) {}
    void DoSleepTest();
    /// Detaches the template and destroys it, after `SleepDelay` when that is positive, even when it came from a pool.
    void Kill();
    void SetSystemActive(bool active);
    void SetScaleMode();
    void ResetSortInfo(std::string sortLayerName, int sortOrder, int layer);
    void ResetRendererSorting();
    void PauseParticleSystems();
    void ResumeParticleSystems();

    void OnCreateFromSpawnPool(const Ref<IPooledAsset>& pooledAsset) override;
    void OnRespawnFromSpawnPool() override;
    void OnDespawnToSpawnPool() override;
    /// The one-time set-up of an instance (trails, renderers, root, distance scale), for a template that did not come
    /// from a spawn pool. Nothing the second time, or after the pool's creation notice.
    void SetupOnce();

    void EnableAddons(const Ref<IAddonEnableData>& bindData);
    void DisableAddons();

    float timeScale() const override { return m_TimeScale; }
    void SetTimeScale(float timeScale) override;
    /// Hands the clock to every active motion component under the template.
    void SetPmrTime(const Ref<IPmrTime>& time, float additivityAnimationSpeed);
    void SetDistanceZScale(float distanceScale);
    void SetLocalScale(Vector3 scale);
    void BindBoneFollower(const Ref<SkeletonRenderer>& skeleton);
    void BindBoneFollower(const Ref<SkeletonGraphic>& skeleton);
    /// The part after the last '_' when that is neither the first nor the last character; else the name itself.
    static std::string GetBoneName(std::string_view nodeName);
    bool IsCustomEffectDurationType() const { return effectDurationType == EffectDurationType::Custom; }
    void OnEffectDurationTypeChanged() {}

    AwakeState awakeState() const { return m_HasAwake; }
    bool resetSort() const { return m_ResetSort; }
    const std::string& sortingLayerName() const { return m_SortingLayerName; }
    int layer() const { return m_Layer; }
    bool runtimePauseParticleSystems() const { return m_RuntimePauseParticleSystems; }
    bool hasDistanceScaleBehaviour() const { return m_HasDistanceScaleBehaviour; }
    const std::vector<Ref<TrailRenderer>>& trailRenderers() const { return m_TrailRenderers; }
    bool hasTimeScaleModule() const { return m_TimeScaleModule != nullptr; }

    // Authored.
    bool isAdaptiveSize = false; ///< For the game.
    float volume = 1.0f;         ///< For the game.
    float SleepDelay = 0.5f;     ///< Seconds of delayed sleeps and of `Kill`.
    ParticleSystemScalingMode ScaleModelType = ParticleSystemScalingMode::Local;
    std::vector<Ref<Component>> boneFollowers;
    EffectDurationType effectDurationType = EffectDurationType::Auto;
    std::int32_t customLifeTime = 0; ///< For the game.

protected:
    void OnDestroy() override;

    bool m_HasTrailRenderer = false;
    std::vector<Ref<EM_AddonBehaviour>> m_AddonBehaviours;
    std::vector<Ref<SceneObject>> m_PostEffectAndCameraEffectNodes; ///< For the game.
    bool m_RuntimePauseParticleSystems = false;
    bool m_ResetSort = false;
    std::string m_SortingLayerName;
    std::int32_t m_SortingOrder = 0;
    std::int32_t m_Layer = -1;
    bool m_HasDistanceScaleBehaviour = false;
    Ref<EM_DistanceScaleBehaviour> m_DistanceScaleBehaviour;
    AwakeState m_HasAwake = AwakeState::eNone;
    Ref<Transform> m_CachedTransform;
    bool m_LocalScaleDirty = false;
    std::shared_ptr<RendererList> m_Renderers;
    std::vector<Ref<TrailRenderer>> m_TrailRenderers; ///< From the list pool while `m_HasTrailList`.
    bool m_HasTrailList = false;
    float m_TimeScale = 1.0f;
    Ref<PmrTimeScaleModule> m_TimeScaleModule;
    bool m_IsSetUp = false; ///< The one-time set-up has run.
};

} // namespace Palomir::EffectSystem
