#pragma once

#include "Base/Callbacks/Delegate.h"

#include <cstdint>

namespace Palomir
{

/// One timer, as its manager sees it.
class IPmrTimerEntry : public virtual Object
{
public:
    /// Fires if it is due at that real time, and answers whether it is still alive.
    virtual bool Update(float time) = 0;
    /// Drops the callback.
    virtual void Kill() = 0;
    /// Cancels the firings that are left.
    virtual void MarkDead() = 0;

    virtual std::uint32_t timerId() const = 0;
    virtual bool IsDead() const = 0;
    virtual bool paused() const = 0;
    virtual void setPaused(bool paused) = 0;
};

/// The pooled state of one timer, owned by its manager. The callback's error is logged and the timer goes on.
class PmrTimerEntry final : public IPmrTimerEntry
{
public:
    /// A running timer with a new id, first due `interval` seconds of real time from now.
    static Ref<PmrTimerEntry> Create(float interval, Action<> callback, int count);
    void Recycle();

    float nextUpdateTime() const { return m_NextUpdateTime; }

    bool Update(float time) override
    {
        if (!IsDead() && time >= m_NextUpdateTime) [[unlikely]]
        {
            Fire(time);
        }
        return !IsDead();
    }

    void Kill() override { callback = nullptr; }
    void MarkDead() override { m_Count = 0; }

    std::uint32_t timerId() const override { return m_TimerId; }
    bool IsDead() const override { return m_Count <= 0; }
    bool paused() const override { return m_Pause; }
    void setPaused(bool paused) override { m_Pause = paused; }

private:
    void Fire(float time);

    static inline std::uint32_t s_GUID = 0;

    std::uint32_t m_TimerId = 0;
    float m_NextUpdateTime = 0.0f;
    int m_Count = 0; ///< Firings left.
    float m_Interval = 0.0f;
    bool m_Pause = false;
    Action<> callback;
};

} // namespace Palomir
