#pragma once

#include "AI/TimeSequence/Runtime/Clips/PmrTimeSequenceClip.h"

#include <string>

namespace Palomir
{

class PmrTimeSequenceRuntimeSource;

/// One playable copy of a sequence's clips. A source makes it, and from then on it goes back and forth between a player
/// and the runtime pool.
class PmrTimeSequenceRuntime : public IPmrTimeSequenceRuntime
{
public:
    Ref<IPmrTimeSequenceSource> source() const override;
    const std::string& assetGUID() const { return m_AssetGUID; }

    /// Rewinds every clip, the typed ones too.
    void Reset();

    /// Returns to the pool with its clips as they are. Raises `NullReferenceError` unless a source made it.
    void RecycleCache();

    /// Gives its clips to the clip pool.
    void Release();

    void SetTarget(const Ref<ITimeSequenceTargetContext>& target);

    TimeSequenceClips clips;

private:
    friend class PmrTimeSequenceRuntimeSource;

    void OnCreate(Ref<PmrTimeSequenceRuntimeSource> source, std::string assetGUID);

    std::string m_AssetGUID;
    Ref<PmrTimeSequenceRuntimeSource> m_Source;
};

} // namespace Palomir
