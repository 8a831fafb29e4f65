#pragma once

#include "Core/Runtime/Singletons/SingletonBehaviour.h"
#include "Core/Runtime/Timers/PmrTimerManager.h"

namespace Palomir
{

/// Which manager a timer joins, and how often that manager looks at its timers.
struct PmrTimerManagerParameter
{
    int timerManagerId = 0;
    float timerManagerUpdateInteval = 0.0f; ///< Seconds; 0 is every frame.
};

class IPmrTimerManagerRule : public virtual Object
{
public:
    virtual PmrTimerManagerParameter GetTimerManagerParameter(float interval) const = 0;
};

/// Starts and drives timers, which run in real time whatever the time scale. They are grouped by the length of their
/// interval, and long ones are looked at only a few times a second, so they may fire that much late.
class PmrTimerManagerBehavoiur : public SingletonBehaviour<PmrTimerManagerBehavoiur>
{
public:
    /// The thresholds of the default rule, in seconds.
    static constexpr float k_Interval_100_ms = 0.1f;
    static constexpr float k_Interval_250_ms = 0.25f;
    static constexpr float k_Interval_500_ms = 0.5f;
    static constexpr float k_Interval_1000_ms = 1.0f;
    static constexpr float k_Interval_60_sec = 60.0f;

    /// From every frame for intervals up to 0.1 seconds, to once a second for those of a minute or more.
    class DefaultRule final : public IPmrTimerManagerRule
    {
    public:
        PmrTimerManagerParameter GetTimerManagerParameter(float interval) const override;
    };

    /// Fires `count` times, `interval` seconds apart.
    PmrTimer StartTimer(float interval, Action<> callback, int count,
                        PmrTimerUpdateStage timerUpdateStage = PmrTimerUpdateStage::eUpdate);
    /// Fires once.
    PmrTimer DelayCall(float interval, Action<> callback,
                       PmrTimerUpdateStage timerUpdateStage = PmrTimerUpdateStage::eUpdate);
    /// A timer that is looked at every frame, however long its interval.
    PmrTimer StartFrameTimer(float interval, Action<> callback, int count,
                             PmrTimerUpdateStage timerUpdateStage = PmrTimerUpdateStage::eUpdate);

    /// The manager that the rule gives for the interval, made on first use.
    Ref<PmrTimerManager> GetTimerManager(float interval);

    /// Kept for the game's own use; only `timerManagerRule` is consulted.
    Func<PmrTimerManagerParameter(float)> GetTimerManagerRule;
    Ref<IPmrTimerManagerRule> timerManagerRule = New<DefaultRule>();

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void RunManagers(void (PmrTimerManager::*pass)());

    HashMap<int, Ref<PmrTimerManager>> m_TimerManagers;
    std::vector<Ref<PmrTimerManager>> m_TimerManagerList; ///< In order of creation.
    Ref<PmrTimerManager> m_FrameTimerManager;
};

} // namespace Palomir
