#pragma once

#include "AI/TimeSequence/Runtime/Data/TimeSequenceRecords.h"
#include "AI/TimeSequence/Runtime/Sources/PmrTimeSequenceRuntimeSource.h"
#include "Base/Collections/OrderedMap.h"
#include "Core/Runtime/Spline/BSplinePath25DPathData.h"
#include "DataStructure/Runtime/Assets/DataSourceAsset.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

class AssetHandleHolder;

/// The sequences of one skill, with the paths, effects and assets that they use. Every search finds the first match;
/// when there is none, it leaves its result empty.
class PmrTimeSequenceRuntimeSourceCollection : public DataSourceAsset
{
    PMR_DESCRIBED;

public:
    using Source = PmrTimeSequenceRuntimeSource;
    using LoadedAssets = OrderedMap<std::string, Ref<AssetHandleHolder>>;

    /// The skill's id.
    int id() const { return m_IntId; }

    const std::vector<Ref<BSplinePath25DPathData>>& splinePath25DSampler() const { return m_SplinePath25DSampler; }
    const std::vector<PmrTimeSequenceEffectData>& effectData() const { return m_EffectData; }
    const std::vector<PmrTimeSequenceHitEffectData>& hitEffectData() const { return m_HitEffectData; }
    const LoadedAssets& loadedAssetWeakDependencies() const { return m_LoadedAssetWeakDependencies; }

    /// Either initialises the asset first.
    bool GetTimeSequenceSource(std::string_view eventName, Ref<Source>& source);
    bool GetTimeSequenceSource(int eventId, Ref<Source>& source);

    void SetTimeSequenceSource(std::vector<Ref<Source>> sources);

    /// Starts to load the paths that it does not hold yet, and holds them until it is destroyed or lets them go.
    void LoadAssetWeakDependencies(std::span<const std::string> paths);
    void ReleaseLoadedAssetWeakDependencies();

    /// By the path's name, or its name id.
    Ref<BSplinePath25DPathData> GetTrajectoryPath(std::string_view key) const;
    Ref<BSplinePath25DPathData> GetTrajectoryPath(int key) const;

    bool FindEngineObjectReference(std::string_view uid, PmrEngineObjectReference& reference) const;

    /// The records last as long as the asset.
    bool FindEffectData(int eventId, const PmrTimeSequenceEffectData*& data) const;
    bool FindEffect(int eventId, std::uint16_t effectType, const PmrTimeSequenceEffectData*& data) const;
    bool FindHitEffect(int eventId, const PmrTimeSequenceHitEffectData*& data) const;
    bool FindHitEffect(int eventId, int effectType, const PmrTimeSequenceHitEffectData*& data) const;

    void OnValidate() override;

protected:
    void OnLazyInitialize() override;
    void OnDestroy() override;

private:
    void AdoptSources();

    int m_IntId = 0;
    std::vector<Ref<Source>> m_TimeSequenceSources;
    std::vector<Ref<BSplinePath25DPathData>> m_SplinePath25DSampler;
    std::vector<PmrTimeSequenceEffectData> m_EffectData;
    std::vector<PmrTimeSequenceHitEffectData> m_HitEffectData;
    LoadedAssets m_LoadedAssetWeakDependencies;
};

} // namespace Palomir
