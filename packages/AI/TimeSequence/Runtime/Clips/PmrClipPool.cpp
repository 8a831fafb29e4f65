/*
 * Keeps recycled clips by type id in one dictionary pool for later reuse; OnCreate builds that
 * pool, so it has to run before a clip is fetched or returned.
 */
#include "AI/TimeSequence/Runtime/Clips/PmrClipPool.h"

namespace Palomir
{

namespace
{

constexpr int k_ClipsPerType = 64;

} // namespace

PmrClipPool_Internal::PmrClipPool_Internal() : ObjectPoolDictionary(k_ClipsPerType)
{
    setOnGetNewObject([](int id, const Ref<PmrTimeSequenceClip>& clip) { clip->typeId = id; });
}

void PmrClipPool::Recycle(int id, const Ref<PmrTimeSequenceClip>& clip)
{
    m_Pool->Recycle(id, clip);
}

void PmrClipPool::OnCreate()
{
    m_Pool = New<PmrClipPool_Internal>();
}

void PmrClipPool::GetSummary(std::string& text)
{
    m_Pool->GetSummary(text);
}

} // namespace Palomir
