/*
 * Sets the pool's size limit and stores the template clips, which a source looks up before it
 * loads its own.
 */
#include "AI/TimeSequence/Runtime/Sources/PmrTimeSequenceRuntimePool.h"

#include <utility>

namespace Palomir
{

namespace
{

constexpr int k_RuntimesPerAsset = 64;

} // namespace

PmrTimeSequenceRuntimePool::PmrTimeSequenceRuntimePool() : ObjectPoolDictionary(k_RuntimesPerAsset)
{
}

bool PmrTimeSequenceRuntimePool::GetTemplate(std::string_view assetGUID, Template& clips) const
{
    clips = m_TimeSequenceRuntimeTemplate.GetOrDefault(assetGUID);
    // An unknown GUID gives a null pointer, so null stands for "no template" and must not be added
    // as one.
    return clips != nullptr;
}

void PmrTimeSequenceRuntimePool::AddTemplate(const std::string& assetGUID, Template clips)
{
    m_TimeSequenceRuntimeTemplate.Add(assetGUID, std::move(clips));
}

} // namespace Palomir
