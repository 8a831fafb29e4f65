#pragma once

#include "Base/Collections/HashMap.h"
#include "Core/Runtime/Application/IPmrUpdateEvent.h"
#include "EffectSystem/Runtime/Manager/EffectObject.h"
#include "EffectSystem/Runtime/Manager/IEffectManager.h"
#include "EffectSystem/Runtime/Manager/PmrEffectConfig.h"
#include "PoolSystem/Runtime/PooledAssets/PooledAsset.h"

#include <vector>

namespace Palomir::EffectSystem
{

/// Plays effects by configuration and keeps every live effect under an integer handle (first 1, never reused) until
/// it stops. A play tests the level of detail, takes a pooled holder, prepares the life time and clock, and loads the
/// template through the request's spawn pool or by instantiation; a template that arrives for a handle that has
/// stopped meanwhile goes back to its pool or is destroyed. Timed ends and fade-outs wait in a delay-destroy list that
/// `OnUpdate` polls every 0.1 s of frame time. The manager does not own its effects: they belong to the world's holder
/// pool. The game sets `rootTransform`, installs the manager in `EffectSystemLocator`, calls `OnUpdate` once per frame
/// and `OnDestroy` when its owner ends. Destroy callbacks run inside the stops and the poll and may stop other effects.
class PmrEffectManagerAbstract : public IEffectManager, public IPmrUpdateEvent
{
public:
    /// One timed stop.
    struct DelayDestroyEffectObject
    {
        float m_Delay = 0.0f; ///< Compared with the effect's age since its life start.
        int m_Handle = 0;
        Ref<EffectObject> m_Target;
        Weak<IEffectManager> m_EffectManager;
    };

    static constexpr float k_DelayStopUpdateInterval = 0.1f; ///< Seconds of frame time between polls.

    PmrEffectManagerAbstract();

    Ref<Transform> rootTransform() const override { return m_ThisTransform; }
    void setRootTransform(Ref<Transform> root) { m_ThisTransform = std::move(root); }
    int effectObjectCount() const override { return m_EffectObjects.Count(); }
    const EffectObjectTable& effectObjects() const override { return m_EffectObjects; }
    /// The timed stops in insertion order; an entry of handle 0 is a hole that a later compaction closes.
    const std::vector<DelayDestroyEffectObject>& delayDestroyEffectObjects() const
    {
        return m_DelayDestroyEffectObjects;
    }
    /// The number of timed stops.
    int delayDestroyCount() const { return static_cast<int>(m_DelayDestroyIndex.size()); }

    // IPmrUpdateEvent
    int updateExecutionOrder() const override { return 0; }
    /// Polls the delay-destroy list.
    void OnUpdate() override;
    void GetSummary(std::string& builder, std::string_view tab) const override = 0;
    /// Stops every effect.
    void OnDestroy();

    // Playing
    bool PlayEffect(Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request) override;
    bool PlayEffect(Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request, Vector3 localPos) override;
    bool PlayEffect(Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request, Vector3 localPos,
                    Quaternion localRot) override;
    bool PlayEffect(Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request, Vector3 localPos,
                    Quaternion localRot, Vector3 localScale) override;
    bool PlayEffect(Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request,
                    const Ref<Transform>& parent, bool worldPositionStays) override;
    bool PlayEffect(Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request,
                    const Ref<Transform>& parent, Vector3 localPos, Quaternion localRot,
                    bool worldPositionStays) override;
    bool PlayEffect(Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request,
                    const Ref<Transform>& parent, Vector3 localPos, Quaternion localRot, Vector3 localScale,
                    bool worldPositionStays) override;
    bool PlayEffect(const Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request) override;
    Ref<EffectObject> PlayUIEffect(const Ref<IPmrPlayEffectParameter>& request, const Ref<Transform>& parent,
                                   bool isWorldPosStays) override;
    Ref<EffectObject> PlayUIEffectEx(const Ref<IPmrPlayEffectParameter>& request, const Ref<Transform>& parent,
                                     const Ref<Canvas>& canvas) override;
    void AttachEffect(const Ref<EffectObject>& effect, const Ref<SceneObject>& go, Vector3 position,
                      std::string_view hardPointName) override;
    bool SpawnAndAttachEffect(const Ref<IPmrPlayEffectParameter>& request, const Ref<SceneObject>& parentNode,
                              Vector3 position, std::string_view hardPointName, Ref<EffectObject>& effect) override;
    Ref<IEffectInfo> AllocEffectObject(const Ref<IPmrPlayEffectParameter>& request, Ref<EffectObject>& effect) override;

    // Stopping and finding
    bool StopEffect(int handle) override;
    void StopEffect(const std::vector<int>& handles) override;
    void StopEffect(const OrderedMap<int, Ref<IEffectObject>>& effects) override;
    void StopEffectByGroupID(std::string_view groupID) override;
    void StopAllEffect() override;
    bool StopEffectInDelayDestroyUpdate(int handle, const Ref<EffectObject>& effect) override;
    void EffectObjectOnDestroy(int handle) override;
    bool FadeoutAndStopEffect(int handle, float fadeoutDelay) override;
    bool FadeoutAndStopEffect(const Ref<EffectObject>& effect, float fadeoutDelay) override;
    void SetEffectLifetime(const Ref<EffectObject>& effect, float delay) override;
    void SleepEffect(int handle) override;
    void SleepEffect(int handle, const Ref<Transform>& parentNode) override;
    void Detaching(const Ref<Transform>& transform) override;
    bool FindEffect(int handle, Ref<EffectObject>& effect) const override;
    bool ContainsEffect(int handle) const override { return m_EffectObjects.Contains(handle); }
    bool FindEffectByUserID(std::string_view userID, Ref<EffectObject>& effect) const;
    bool FindEffectByUserID(const Ref<IPmrObject>& cc, std::string_view guid, int index,
                            Ref<EffectObject>& effect) const override;
    void SetEffectGroupID(int handle, std::string groupID) override;

    // Time scale
    void RefreshTimeScale() override;
    void RefreshTimeScale(const std::vector<int>& handles) override;

    /// "GameEffectMgrs.effList", then a line per live effect: tab, handle, " : ", asset path.
    void ToStringBuilder(std::string& builder) const override;
    void OnEffectLifeStartChanged(const Ref<EffectObject>& effect) override;

    // Configuration
    Ref<IEffectInfo> GetEffectInfo(int id) override = 0;
    virtual bool GetEffectInfo(int id, Ref<IEffectInfo>& info) = 0;
    virtual void SetEffectInfo(int id, Ref<IEffectInfo> info) = 0;

protected:
    /// Makes a holder for the pool: a new scene object under the root with an effect object.
    virtual Ref<EffectObjectBehavoiur> NewEffectObject(int id);
    /// Takes a holder from the world's pool under `id` and hands out the next handle.
    virtual Ref<EffectObject> AllocEffectObject_Impl(int id);
    virtual bool PlayEffect_Impl(const Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request);

private:
    friend struct EffectLoadCallbacks;

    /// Plays; `holder` is the effect's holder while the effect is still live after the call, else none.
    bool PlayToPlace(Ref<EffectObject>& effect, const Ref<IPmrPlayEffectParameter>& request, Ref<Transform>& holder);
    /// Stops each handle in order, then gives the pooled list back.
    void StopEach(std::vector<int>& handles);

    void AddDelayDestroy(const Ref<EffectObject>& effect, float delay);
    void RemoveDelayDestroy(int handle);
    void PollDelayDestroy();
    void CompactDelayDestroy();
    void SetDelayEntry(std::size_t place, const EffectObject& effect, float delay);
    void ClearDelayEntry(std::size_t place);
    /// Whether any live entry may be due; one pass when every entry reads the engine clock.
    bool AnyDelayMayBeDue(std::size_t count) const;
    Ref<EffectObjectBehavoiur> CreateHolder(const int& id) { return NewEffectObject(id); }
    Ref<IEffectManager> self() { return Ref<IEffectManager>(this); }

    EffectObjectTable m_EffectObjects;
    // The timed stops, and beside them what their due test reads, in arrays of their own so that a poll in which
    // nothing is due is one pass over two floats an entry. A hole has an infinite delay.
    std::vector<DelayDestroyEffectObject> m_DelayDestroyEffectObjects;
    std::vector<float> m_DelayStarts; ///< The effect's life start when the entry was made.
    std::vector<float> m_DelayDelays;
    std::vector<const IPmrTime*> m_DelayClocks;    ///< Held by the effect, which the entry holds.
    int m_OwnClockEntries = 0;                     ///< Live entries whose effect has a clock other than the engine's.
    HashMap<int, std::size_t> m_DelayDestroyIndex; ///< Handle to its entry's place in the list plus the dropped count.
    bool m_IsInDelayStopEffectUpdate = false;      ///< Never set.
    float m_DelayStopUpdateTimePass = 0.0f;
    int m_EffectGlobalHandle = 0;
    Ref<Transform> m_ThisTransform;
    std::size_t m_DelayDestroyHoles = 0;
    std::size_t m_DelayDestroyDropped =
        0; ///< Entries that compactions dropped from the list's front since it was cleared.
    bool m_IsPolling = false;
};

/// The manager that reads its configurations from the preloaded `PmrEffectConfigAsset`, caching what it found. The
/// game may supply rows of its own with `SetEffectInfo`.
class PmrEffectManager : public PmrEffectManagerAbstract
{
public:
    /// Takes the preloaded configuration asset; none until it is preloaded.
    void InitConfig() override;
    Ref<IEffectInfo> GetEffectInfo(int id) override;
    bool GetEffectInfo(int id, Ref<IEffectInfo>& info) override;
    void SetEffectInfo(int id, Ref<IEffectInfo> info) override;
    void GetSummary(std::string& builder, std::string_view tab) const override {}

private:
    Ref<PmrEffectConfigAsset> m_PmrEffectConfigAsset;
    HashMap<int, Ref<IEffectInfo>> m_CachedInfo;
};

} // namespace Palomir::EffectSystem
