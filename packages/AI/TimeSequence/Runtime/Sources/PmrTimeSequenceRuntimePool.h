#pragma once

#include "AI/TimeSequence/Runtime/Sources/PmrTimeSequenceRuntime.h"
#include "Base/Collections/HashMap.h"
#include "Core/Runtime/Pools/ObjectPoolDictionary.h"
#include "Core/Runtime/Singletons/Singleton.h"

#include <memory>
#include <string>
#include <string_view>

namespace Palomir
{

/// Keeps, for each asset GUID, the spare runtimes and the template clips that new ones are copied from. Templates stay
/// for the rest of the process.
class PmrTimeSequenceRuntimePool : public ObjectPoolDictionary<std::string, PmrTimeSequenceRuntime>,
                                   public Singleton<PmrTimeSequenceRuntimePool>
{
public:
    /// One list, shared by all sources of a GUID.
    using Template = std::shared_ptr<TimeSequenceClips>;

    PmrTimeSequenceRuntimePool();

    bool GetTemplate(std::string_view assetGUID, Template& clips) const;

    /// Raises `DuplicateKeyError` when the GUID has one.
    void AddTemplate(const std::string& assetGUID, Template clips);

private:
    HashMap<std::string, Template> m_TimeSequenceRuntimeTemplate;
};

} // namespace Palomir
