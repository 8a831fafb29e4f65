/*
 * Answers searches by event, path and effect for one skill, and holds the assets that its
 * sequences need. Sources reach their collection through a back pointer, which AdoptSources sets
 * on lazy initialisation and again whenever the list is replaced. Sources then call back here to
 * load dependencies, find spawn pools and read object references. Loaded handles are kept by path
 * until they are released, at the latest in OnDestroy.
 */
#include "AI/TimeSequence/Runtime/Sources/PmrTimeSequenceRuntimeSourceCollection.h"

#include "AssetPackage/AssetPackages.h"
#include "AssetPackageSupport/Runtime/Handles/AssetHandleHolder.h"
#include "Base/Collections/Search.h"
#include "Base/Reflection/Reflect.h"

#include <optional>
#include <utility>

namespace Palomir
{

PMR_REFLECT(PmrTimeSequenceRuntimeSourceCollection, DataSourceAsset)
{
    PMR_FIELD(m_IntId);
    PMR_FIELD(m_TimeSequenceSources);
    PMR_FIELD(m_SplinePath25DSampler);
    PMR_FIELD(m_EffectData);
    PMR_FIELD(m_HitEffectData);
}

namespace
{

/// Without a type, an effect of any type matches.
template <class Effect>
bool FindEventEffect(const std::vector<Effect>& effects, int eventId, std::optional<int> effectType,
                     const Effect*& found)
{
    // The first match in list order wins. With records (event 3, type 1) and (event 3, type 2), a
    // search for event 3 without a type finds the first, and one with type 2 finds the second.
    found = FindFirst(effects, [&](const Effect& effect) {
        return effect.eventId == eventId && (!effectType || effect.effectType == *effectType);
    });
    return found != nullptr;
}

} // namespace

bool PmrTimeSequenceRuntimeSourceCollection::GetTimeSequenceSource(std::string_view eventName, Ref<Source>& source)
{
    // Must run before the search: it leads to AdoptSources, without which a found source could not
    // reach its collection.
    LazyInitialize();
    // Each source is dereferenced without a test, so the list must hold no null entries.
    source = FirstOrDefault(m_TimeSequenceSources, [&](const auto& each) { return each->eventName == eventName; });
    return source != nullptr;
}

bool PmrTimeSequenceRuntimeSourceCollection::GetTimeSequenceSource(int eventId, Ref<Source>& source)
{
    LazyInitialize();
    source = FirstOrDefault(m_TimeSequenceSources, [&](const auto& each) { return each->eventId == eventId; });
    return source != nullptr;
}

void PmrTimeSequenceRuntimeSourceCollection::SetTimeSequenceSource(std::vector<Ref<Source>> sources)
{
    m_TimeSequenceSources = std::move(sources);
    // Adopts at once, because lazy initialisation may be over by now and would not reach the new
    // sources.
    AdoptSources();
}

void PmrTimeSequenceRuntimeSourceCollection::LoadAssetWeakDependencies(std::span<const std::string> paths)
{
    for (const std::string& path : paths)
    {
        // Each path is added before the next is tested, so one that is listed twice, or shared by
        // two sequences, is loaded once.
        if (!m_LoadedAssetWeakDependencies.Contains(path))
        {
            // Does not wait for the asset; the holder keeps the handle while the load goes on.
            const auto handle = AssetPackages::defaultPackage()->LoadAssetAsync<EngineObject>(path);
            m_LoadedAssetWeakDependencies.Add(path, New<AssetHandleHolder>(handle));
        }
    }
}

void PmrTimeSequenceRuntimeSourceCollection::ReleaseLoadedAssetWeakDependencies()
{
    for (const auto& [path, holder] : m_LoadedAssetWeakDependencies)
    {
        holder->Release();
    }
    // Emptied as well as released, since a path left in the map would count as held and never be
    // loaded again.
    m_LoadedAssetWeakDependencies.clear();
}

Ref<BSplinePath25DPathData> PmrTimeSequenceRuntimeSourceCollection::GetTrajectoryPath(std::string_view key) const
{
    return FirstOrDefault(m_SplinePath25DSampler, [&](const auto& path) { return path->name == key; });
}

Ref<BSplinePath25DPathData> PmrTimeSequenceRuntimeSourceCollection::GetTrajectoryPath(int key) const
{
    return FirstOrDefault(m_SplinePath25DSampler, [&](const auto& path) { return path->nameId == key; });
}

bool PmrTimeSequenceRuntimeSourceCollection::FindEngineObjectReference(std::string_view uid,
                                                                       PmrEngineObjectReference& reference) const
{
    return TimelineSource::FindReference(engineObjectReference(), uid, reference);
}

bool PmrTimeSequenceRuntimeSourceCollection::FindEffectData(int eventId, const PmrTimeSequenceEffectData*& data) const
{
    return FindEventEffect(m_EffectData, eventId, std::nullopt, data);
}

bool PmrTimeSequenceRuntimeSourceCollection::FindEffect(int eventId, std::uint16_t effectType,
                                                        const PmrTimeSequenceEffectData*& data) const
{
    // The 16-bit type widens to int without loss, so the comparison with the record's type is
    // exact.
    return FindEventEffect(m_EffectData, eventId, effectType, data);
}

bool PmrTimeSequenceRuntimeSourceCollection::FindHitEffect(int eventId, const PmrTimeSequenceHitEffectData*& data) const
{
    return FindEventEffect(m_HitEffectData, eventId, std::nullopt, data);
}

bool PmrTimeSequenceRuntimeSourceCollection::FindHitEffect(int eventId, int effectType,
                                                           const PmrTimeSequenceHitEffectData*& data) const
{
    return FindEventEffect(m_HitEffectData, eventId, effectType, data);
}

void PmrTimeSequenceRuntimeSourceCollection::OnValidate()
{
    DataSourceAsset::OnValidate();
    for (const Ref<Source>& source : m_TimeSequenceSources)
    {
        // Makes each source look up its template again at the next new runtime; clips already
        // copied into runtimes stay as they are.
        source->OnValidate();
    }
}

void PmrTimeSequenceRuntimeSourceCollection::OnLazyInitialize()
{
    DataSourceAsset::OnLazyInitialize();
    AdoptSources();
}

void PmrTimeSequenceRuntimeSourceCollection::OnDestroy()
{
    DataSourceAsset::OnDestroy();
    // Releases the handles here explicitly, so they do not wait for the map itself to be
    // destroyed.
    ReleaseLoadedAssetWeakDependencies();
}

void PmrTimeSequenceRuntimeSourceCollection::AdoptSources()
{
    for (const Ref<Source>& source : m_TimeSequenceSources)
    {
        // The back pointer is weak, because the collection already holds its sources by strong
        // references and a strong one back would keep both alive for good.
        source->m_Collection = this;
    }
}

} // namespace Palomir
