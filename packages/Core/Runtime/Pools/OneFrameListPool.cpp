#include "Core/Runtime/Pools/OneFrameListPool.h"

#include "Core/Runtime/Application/PmrApplication.h"

namespace Palomir
{

namespace
{

Ref<FrameBaseListPoolManager>& s_FrameBaseListPoolManager()
{
    return Immortal<Ref<FrameBaseListPoolManager>, FrameBaseListPoolManager>();
}

} // namespace

void FrameBaseListPoolManager::Register(Ref<IFrameBaseListPool> frameBaseListPool)
{
    if (!s_FrameBaseListPoolManager())
    {
        // Kept only once it is listening, so that a call that came too early does not stop the next from working.
        const auto manager = New<FrameBaseListPoolManager>();
        PmrApplication::ListenLateUpdateEvent(PmrApplication::objectPoolReleaseTickExecuteOrder,
                                              Bind(manager, &FrameBaseListPoolManager::OnUpdate),
                                              "FrameBaseListPoolManager", UpdatePhase::LaterEnd);
        s_FrameBaseListPoolManager() = manager;
    }
    s_FrameBaseListPoolManager()->m_FrameBaseListPools.push_back(std::move(frameBaseListPool));
}

void FrameBaseListPoolManager::OnUpdate()
{
    // By index, since the destructor of a released item may make a pool.
    for (std::size_t i = 0; i < m_FrameBaseListPools.size(); ++i)
    {
        m_FrameBaseListPools[i]->OnTick();
    }
}

} // namespace Palomir
