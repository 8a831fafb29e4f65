/*
 * Passes each operation on a runtime to its clips and remembers the source and GUID that lead it
 * back to its pool. The source calls OnCreate after it has filled `clips`; RecycleCache then goes
 * through that source.
 */
#include "AI/TimeSequence/Runtime/Sources/PmrTimeSequenceRuntime.h"

#include "AI/TimeSequence/Runtime/Sources/PmrTimeSequenceRuntimeSource.h"

#include <utility>

namespace Palomir
{

Ref<IPmrTimeSequenceSource> PmrTimeSequenceRuntime::source() const
{
    return m_Source;
}

void PmrTimeSequenceRuntime::Reset()
{
    ForEachClip(clips, [](PmrTimeSequenceClip& clip) { clip.Reset(); });
}

void PmrTimeSequenceRuntime::RecycleCache()
{
    m_Source->RecycleRuntime(this);
}

void PmrTimeSequenceRuntime::Release()
{
    ForEachClip(clips, [](PmrTimeSequenceClip& clip) { clip.Recycle(); });
    // Drops the references too, so that the runtime no longer shares clips with the clip pool.
    clips.clear();
}

void PmrTimeSequenceRuntime::SetTarget(const Ref<ITimeSequenceTargetContext>& target)
{
    ForEachClip(clips, [&](PmrTimeSequenceClip& clip) { clip.SetTarget(target); });
}

void PmrTimeSequenceRuntime::OnCreate(Ref<PmrTimeSequenceRuntimeSource> source, std::string assetGUID)
{
    // Source and GUID are set before the clips' OnCreate, which is handed this runtime and may ask
    // for them.
    m_Source = std::move(source);
    m_AssetGUID = std::move(assetGUID);
    ForEachClip(clips, [this](PmrTimeSequenceClip& clip) { clip.OnCreate(this); });
}

} // namespace Palomir
