#pragma once

#include "AI/TimeSequence/Runtime/Data/PmrTimeSequenceClipDataSource.h"
#include "AI/TimeSequence/Runtime/Sources/PmrTimeSequenceRuntime.h"
#include "AI/TimeSequence/Runtime/Sources/PmrTimeSequenceSource.h"

#include <memory>
#include <string>
#include <vector>

namespace Palomir
{

class PmrBinaryDataAsset;
class PmrTimeSequenceRuntimeSourceCollection;
class PmrTransformSpawnPool;

/// The game's way of storing and copying clips.
class IPmrTimeSequenceRuntimeSourceIOService : public virtual Object
{
public:
    virtual void SaveClips(PmrTimeSequenceRuntimeSource& source) = 0;

    /// Fills the source's `sourceClips` from its stored data.
    virtual void LoadClips(PmrTimeSequenceRuntimeSource& source) = 0;

    /// Fills `to` with copies.
    virtual void Copy(const TimeSequenceClips& from, TimeSequenceClips& to) = 0;
};

/// A stored sequence, from which runtimes are made. Its collection owns it, and is known once that has been asked for
/// a source; what needs the collection raises `NullReferenceError` before then.
class PmrTimeSequenceRuntimeSource : public PmrTimeSequenceSource
{
    PMR_DESCRIBED;

public:
    /// The game installs its service before it asks for any runtime.
    static void SetService(Ref<IPmrTimeSequenceRuntimeSourceIOService> service);

    Ref<PmrTimeSequenceRuntimeSourceCollection> collection() const { return m_Collection.Lock(); }

    /// Sources with the same GUID share their template clips and their pooled runtimes.
    const std::string& assetGUID() const { return m_AssetGUID; }
    const std::vector<std::string>& assetWeakDependencies() const { return m_AssetWeakDependencies; }

    /// The two stored forms of the clips; the service reads whichever it likes.
    const Ref<PmrBinaryDataAsset>& clipsBinaryData() const { return m_ClipsBinaryData; }
    void setClipsBinaryData(Ref<PmrBinaryDataAsset> data) { m_ClipsBinaryData = std::move(data); }
    const std::vector<PmrTimeSequenceClipDataSource>& clipSource() const { return m_ClipSource; }

    /// The template clips, once they are loaded.
    TimeSequenceClips& sourceClips() { return *m_SourceClips; }

    /// A pooled runtime with its clips as they were left, or a new copy of the template. Making one raises
    /// `NullReferenceError` while there is no service.
    Ref<PmrTimeSequenceRuntime> CreateTimeSequenceRuntime();

    /// Has the collection start to load what this sequence needs; only the first call counts.
    void PreloadAssetWeakDependencies();

    bool GetSpawnPool(std::string_view templateGUID, Ref<PmrTransformSpawnPool>& spawnPool) const;

    /// Neither does anything without a service.
    void LoadClips() override;
    void SaveClips() override;

    TimeSequenceClips* GetClips() override { return nullptr; }
    const std::vector<PmrEngineObjectReference>& engineObjectReference() const override;

    /// For editor tools: the next new runtime looks for the template again.
    void OnValidate() { m_Initialized = false; }

private:
    friend class PmrTimeSequenceRuntime;
    friend class PmrTimeSequenceRuntimeSourceCollection;

    static Ref<IPmrTimeSequenceRuntimeSourceIOService>& s_IOService();

    void LazyInitialize();
    void FillRuntime(const std::string& guid, const Ref<PmrTimeSequenceRuntime>& runtime);
    void RecycleRuntime(const Ref<PmrTimeSequenceRuntime>& runtime) const;

    Weak<PmrTimeSequenceRuntimeSourceCollection> m_Collection;
    std::vector<std::string> m_AssetWeakDependencies;
    bool m_IsAssetWeakDependenciesLoaded = false;
    std::string m_AssetGUID;
    Ref<PmrBinaryDataAsset> m_ClipsBinaryData;
    std::vector<PmrTimeSequenceClipDataSource> m_ClipSource;
    std::shared_ptr<TimeSequenceClips> m_SourceClips = std::make_shared<TimeSequenceClips>();
    bool m_Initialized = false;
};

} // namespace Palomir
