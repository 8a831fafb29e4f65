#pragma once

#include "AI/TimeSequence/Runtime/Sources/PmrTimeSequenceRuntime.h"
#include "Base/Callbacks/Delegate.h"
#include "Base/Callbacks/FunctionRef.h"
#include "Core/Runtime/Pools/ObjectPool.h"

#include <cstdint>
#include <utility>

namespace Palomir
{

/// Plays one runtime for one target, until all its valid clips are done. It then gives the runtime back to its pool,
/// and with `autoRecycle` goes back to its own: keep no player beyond its play. Clips, the target and
/// `onCompleteAction` may stop it or play it again; their errors reach whoever ticks it.
class PmrTimeSequencePlayer : public IPmrTimeSequencePlayer
{
public:
    /// A pooled or new player, with `autoRecycle` set.
    static Ref<PmrTimeSequencePlayer> Get();
    virtual void Recycle();

    /// Starts the runtime at the clock's present time, and offers that clock to the clips.
    virtual void Play(const Ref<PmrTimeSequenceRuntime>& runtime, const Ref<IPmrTime>& clock,
                      const Ref<ITimeSequenceTargetContext>& target);

    /// Starts the runtime at `playTime` of the clock that will tick it. What was playing is interrupted.
    virtual void Play(const Ref<PmrTimeSequenceRuntime>& runtime, float playTime,
                      const Ref<ITimeSequenceTargetContext>& target);

    /// Evaluates the sequence at that time of its clock, and answers whether it was playing.
    bool OnUpdate(float localTime, float localDeltaTime) { return OnUpdate_Impl(localTime, localDeltaTime); }

    /// Interrupts the play, if there is one. Neither the target nor `onCompleteAction` hears of it.
    void Stop();

    /// Holds the runtime, after interrupting the one it held.
    virtual void SetTimeSequence(Ref<PmrTimeSequenceRuntime> runtime);

    /// These two raise `NullReferenceError` outside a play.
    void SetClipStartAt(int group, float clipStartAt) override;
    void SetClipGroupInvalid(int group) override;

    const Ref<ITimeSequenceTargetContext>& GetTarget() const { return m_Target; }
    PmrEvaluateState currentState() const { return m_CurrentState; }

    /// The seconds into the sequence that were last evaluated.
    float timelineTime() const { return m_TimelineTime; }

    /// It survives recycling, as does `evaluateAfterStart`.
    Ref<IPmrTime> localTime() const override { return m_LocalTime; }
    void setLocalTime(Ref<IPmrTime> clock) { m_LocalTime = std::move(clock); }

    /// Called once, when this play has run to its end.
    Action<const Ref<PmrTimeSequencePlayer>&> onCompleteAction;
    bool autoRecycle = true;
    bool evaluateAfterStart = false; ///< Evaluates time 0 within `Play`.

protected:
    bool OnUpdate_Impl(float localTime, float localDeltaTime);
    void BeginPlay(float playTime);
    void Reset();

    /// For subclasses: empties the target's blackboard, which a play leaves as it is.
    void ClearTargetConextRuntimeData() const;

    virtual void Evaluate(float time);
    virtual void FinishEvaluate();
    virtual void Interrupt();
    virtual void InvokeOnTimelineCompleted();
    virtual void RecycleTimeSequenceRuntime();
    virtual void ResetOrRecycleInternal();

    Ref<PmrTimeSequenceRuntime> m_TimeSequenceRuntime;

private:
    friend class PmrTimeSequencePlayerManager;

    /// Tells the plays of one player apart, so that whoever has called out can see whether its play is still on.
    using PlayId = std::uint32_t;
    using ClipVisit = FunctionRef<void(PmrTimeSequenceClip& clip, std::size_t index)>;

    static const Ref<ObjectPool<PmrTimeSequencePlayer>>& s_Pool();

    bool isPlaying() const;
    bool HoldsRuntimeOf(PlayId play) const { return m_PlayId == play && m_TimeSequenceRuntime; }

    /// Visits the valid clips from `first` on. When a visit ends the play, it stops and answers false.
    bool VisitValidClips(std::size_t first, ClipVisit visit);

    /// Answers as `VisitValidClips` does.
    bool InterruptClips();

    float m_TimelineTime = 0.0f;
    PmrEvaluateState m_CurrentState = PmrEvaluateState::None;
    Ref<ITimeSequenceTargetContext> m_Target;
    float m_PlayTimeStamp = 0.0f;
    std::size_t m_NextUpdateIndex = 0; ///< The clips before this one are done.
    Ref<IPmrTime> m_LocalTime;

    PlayId m_PlayId = 0;
    bool m_IsInterruptingClips = false;
    Ref<PmrTimeSequenceRuntime> m_NextRuntime; ///< Set while a play is being interrupted for the next.
};

} // namespace Palomir
