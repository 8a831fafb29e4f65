/*
 * Turns one stored sequence into runtimes through the pool. CreateTimeSequenceRuntime asks the
 * pool by GUID; when a new runtime has to be filled, FillRuntime gets the template through
 * LazyInitialize, has the service copy it, and links the runtime to this source. The template
 * comes from the pool if another source of the GUID has loaded it, and otherwise from the service.
 * RecycleRuntime closes the circle.
 */
#include "AI/TimeSequence/Runtime/Sources/PmrTimeSequenceRuntimeSource.h"

#include "AI/TimeSequence/Runtime/Sources/PmrTimeSequenceRuntimePool.h"
#include "AI/TimeSequence/Runtime/Sources/PmrTimeSequenceRuntimeSourceCollection.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Checksums/PmrUtils.h"
#include "Core/Runtime/Files/PmrBinaryDataAsset.h"

#include <utility>

namespace Palomir
{

// The template clips, the collection and the two flags are not listed, as they are set up at run
// time.
PMR_REFLECT(PmrTimeSequenceRuntimeSource, PmrTimeSequenceSource)
{
    PMR_FIELD(m_AssetWeakDependencies);
    PMR_FIELD(m_AssetGUID);
    PMR_FIELD(m_ClipsBinaryData);
    PMR_FIELD(m_ClipSource);
}

void PmrTimeSequenceRuntimeSource::SetService(Ref<IPmrTimeSequenceRuntimeSourceIOService> service)
{
    s_IOService() = std::move(service);
}

Ref<PmrTimeSequenceRuntime> PmrTimeSequenceRuntimeSource::CreateTimeSequenceRuntime()
{
    return PmrTimeSequenceRuntimePool::Instance()->Get(m_AssetGUID,
                                                       Bind(this, &PmrTimeSequenceRuntimeSource::FillRuntime), nullptr);
}

void PmrTimeSequenceRuntimeSource::PreloadAssetWeakDependencies()
{
    if (!m_IsAssetWeakDependenciesLoaded)
    {
        m_Collection->LoadAssetWeakDependencies(m_AssetWeakDependencies);
        // Set after the call, so that an error while starting the loads lets a later call try
        // again.
        m_IsAssetWeakDependenciesLoaded = true;
    }
}

bool PmrTimeSequenceRuntimeSource::GetSpawnPool(std::string_view templateGUID,
                                                Ref<PmrTransformSpawnPool>& spawnPool) const
{
    return m_Collection->GetSpawnPool(templateGUID, spawnPool);
}

void PmrTimeSequenceRuntimeSource::LoadClips()
{
    if (const auto service = s_IOService())
    {
        service->LoadClips(*this);
    }
}

void PmrTimeSequenceRuntimeSource::SaveClips()
{
    const auto service = s_IOService();
    // The template list starts out empty, so a save before any load stops here and keeps the
    // stored records.
    if (!service || sourceClips().empty())
    {
        return;
    }
    service->SaveClips(*this);

    // The records are built aside and moved in at the end, so an error in ToJson leaves the old
    // `m_ClipSource` whole.
    std::vector<PmrTimeSequenceClipDataSource> records;
    for (const Ref<PmrTimeSequenceClip>& clip : sourceClips())
    {
        records.emplace_back().ToJson(clip, PmrUtils::TypeToID(clip->GetType()));
    }
    m_ClipSource = std::move(records);
}

const std::vector<PmrEngineObjectReference>& PmrTimeSequenceRuntimeSource::engineObjectReference() const
{
    return m_Collection->engineObjectReference();
}

Ref<IPmrTimeSequenceRuntimeSourceIOService>& PmrTimeSequenceRuntimeSource::s_IOService()
{
    return Immortal<Ref<IPmrTimeSequenceRuntimeSourceIOService>>();
}

void PmrTimeSequenceRuntimeSource::LazyInitialize()
{
    if (m_Initialized)
    {
        return;
    }
    const auto pool = PmrTimeSequenceRuntimePool::Instance();
    // After OnValidate this lookup still comes first: a GUID that has a template gets the same
    // list again, without a new load.
    if (PmrTimeSequenceRuntimePool::Template known; pool->GetTemplate(m_AssetGUID, known))
    {
        m_SourceClips = known;
    }
    else
    {
        // A load that fails must not leave half a sequence behind for the next request.
        m_SourceClips = std::make_shared<TimeSequenceClips>();
        LoadClips();
        // Added only after the load has returned. If LoadClips throws, the pool gets no template
        // and `m_Initialized` stays false, so the next request loads again.
        pool->AddTemplate(m_AssetGUID, m_SourceClips);
    }
    m_Initialized = true;
}

void PmrTimeSequenceRuntimeSource::FillRuntime(const std::string& guid, const Ref<PmrTimeSequenceRuntime>& runtime)
{
    // Asked first, or the GUID would be left with an empty template for good.
    const auto service = s_IOService();
    if (!service)
    {
        throw NullReferenceError("No time-sequence IO service is installed.");
    }
    LazyInitialize();
    // The copy comes before OnCreate, which walks the runtime's clips and would find none to set
    // up.
    service->Copy(sourceClips(), runtime->clips);
    runtime->OnCreate(this, guid);
}

void PmrTimeSequenceRuntimeSource::RecycleRuntime(const Ref<PmrTimeSequenceRuntime>& runtime) const
{
    // Uses the GUID the runtime was made with, not the source's present one, so it goes back under
    // the key it came from.
    PmrTimeSequenceRuntimePool::Instance()->Recycle(runtime->assetGUID(), runtime);
}

} // namespace Palomir
