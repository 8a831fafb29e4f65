#pragma once

#include "Core/Runtime/Modules/PmrUpdateModuleBehavior.h"
#include "Core/Runtime/Pools/TempList.h"
#include "Engine/Frame/Time.h"

#include <deque>
#include <vector>

namespace Palomir
{

/// A pool whose loans end with the frame.
class IFrameBaseListPool : public virtual Object
{
public:
    virtual void OnTick() = 0;
};

/// Ticks every one-frame pool at the end of the application's late update. It and its pools live for the process.
class FrameBaseListPoolManager : public IPmrUpdateBehaviorModule
{
public:
    /// Raises `InvalidOperationError` when the first call comes before there is an application.
    static void Register(Ref<IFrameBaseListPool> frameBaseListPool);

    void OnUpdate() override;

private:
    std::vector<Ref<IFrameBaseListPool>> m_FrameBaseListPools;
};

/// The lists of `T` that are on loan. Use it through `OneFrameListPool`.
template <class T>
class OneFrameListPool_Internal : public IFrameBaseListPool
{
public:
    OneFrameListPool_Internal() { FrameBaseListPoolManager::Register(this); }

    std::vector<T>& Get()
    {
        if (m_LentCount == m_FrameBaseRecycle.size())
        {
            m_FrameBaseRecycle.emplace_back();
        }
        return m_FrameBaseRecycle[m_LentCount++] = ListPool<T>::Get();
    }

    /// Gives the lent lists back to `ListPool`, at most once a frame.
    void OnTick() override
    {
        if (m_TimeFrameCount >= Time::frameCount())
        {
            return;
        }
        m_TimeFrameCount = Time::frameCount();
        for (std::size_t i = 0; i < m_LentCount; ++i)
        {
            ListPool<T>::Release(std::move(m_FrameBaseRecycle[i]));
        }
        m_LentCount = 0;
    }

private:
    /// The first `m_LentCount` are on loan. No slot ever moves or ends, so a list kept too long never dangles.
    std::deque<std::vector<T>> m_FrameBaseRecycle;
    std::size_t m_LentCount = 0;
    int m_TimeFrameCount = 0; ///< The frame of the last release.
};

/// Scratch lists that nobody has to give back. Main thread only.
template <class T>
class OneFrameListPool
{
public:
    /// An empty list, good until the application's late update next ends. Then it is emptied and lent again.
    static std::vector<T>& Get() { return s_FrameBaseListPool()->Get(); }

private:
    static const Ref<OneFrameListPool_Internal<T>>& s_FrameBaseListPool()
    {
        auto& pool = Immortal<Ref<OneFrameListPool_Internal<T>>, OneFrameListPool>();
        if (!pool)
        {
            pool = New<OneFrameListPool_Internal<T>>();
        }
        return pool;
    }
};

} // namespace Palomir
