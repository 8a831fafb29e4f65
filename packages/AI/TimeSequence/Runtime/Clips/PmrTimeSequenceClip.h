#pragma once

#include "AI/TimeSequence/Runtime/Clips/IPmrTimeSequenceSource.h"
#include "AI/TimeSequence/Runtime/Clips/ITimeSequenceTargetContext.h"

#include <algorithm>

namespace Palomir
{

enum class PmrEvaluateState
{
    None = 0,
    Start = 1, ///< Only of a player: started, and not yet evaluated.
    Running = 2,
    Finished = 3,
    Failed = 4, ///< Only of a clip: it was invalid once it had entered.
};

enum class TSClipUpdateState
{
    KeepRunning = 0,
    EarlyExit = 1,
};

/// One timed piece of a sequence. The game code derives its clips from this and describes them, so that they can be
/// stored and copied. A runtime or an animator owns the clip; errors of the hooks reach whoever evaluates it.
class PmrTimeSequenceClip : public virtual Object
{
public:
    /// These setters refuse to go below 0.
    float Duration() const { return duration; }
    void setDuration(float seconds) { duration = std::max(seconds, 0.0f); }
    float StartAt() const { return startAt; }
    void setStartAt(float seconds) { startAt = std::max(seconds, 0.0f); }

    float GetEndTime() const { return startAt + duration; }

    /// The timeline time that was last evaluated.
    float CurrentTime() const { return m_CurrentTime; }
    PmrEvaluateState CurrentState() const { return m_CurrentState; }

    Ref<IPmrTimeSequenceRuntime> timeSequenceRuntime() const { return m_Runtime.Lock(); }

    /// The runtime's source; none without a runtime.
    Ref<IPmrTimeSequenceSource> timeSequenceSource() const;

    /// Takes the clip to a timeline time. In play it only goes forwards: one call may enter, update and exit it. In
    /// preview the time may go back, and every call ends with an update, whatever the state.
    PmrEvaluateState Evaluate(float time, bool previewMode);

    /// Tells a running clip that it will not get to its end. Its state stays.
    void Interrupt(float time);

    void SetState(PmrEvaluateState state);

    /// Rewinds it and makes it valid, without calling any hook.
    void Reset();

    /// Players and animators skip an invalid clip.
    void SetInvalid() { m_IsValid = false; }
    virtual bool IsValid() const { return m_IsValid; }

    /// These two ask the player, and raise `NullReferenceError` without one.
    void SetClipGroupStartAt(int clipGroup, float clipStartAt) const;
    void SetClipGroupInvalid(int clipGroup) const;

    /// A new clip of the same class with the same authored data; none when that class is no `T`.
    template <class T = PmrTimeSequenceClip>
    Ref<T> Clone()
    {
        return CloneThroughJson().As<T>();
    }

    /// Returns it to `PmrClipPool`, under its `typeId`.
    void Recycle();

    virtual void SetTimeSequencePlayer(const Ref<IPmrTimeSequencePlayer>& player) { m_TimeSequencePlayer = player; }
    virtual Ref<ITimeSequenceTargetContext> GetTarget() const { return m_Context; }
    virtual void SetTarget(const Ref<ITimeSequenceTargetContext>& newTarget) { m_Context = newTarget; }

    virtual void OnInterrupt(float timelineTime, float clipTime, float normalizedClipTime) {}
    virtual void OnTimelineStarted() { Reset(); }
    virtual void OnTimelineCompleted(bool isInterrupt) {}

    /// A clip that can be previewed overrides both; this one raises `NotImplementedError`.
    virtual void OnPreviewModeChanged(bool previewMode);
    virtual bool CanBePlayedInPreviewMode() const { return false; }

    virtual void OnClipAddedToAnimator(const Ref<IPmrTimeSequenceSource>& source) {}
    virtual void OnAnimatorStartPlaying() {}
    virtual void OnAnimatorCompletePlaying() {}

    /// It joins a runtime.
    virtual void OnCreate(const Ref<IPmrTimeSequenceRuntime>& runtime) { m_Runtime = runtime; }

    /// Rewinds it, and forgets its runtime, player and target.
    virtual void OnRecycle();

    /// For a clip store that copies into pooled clips: takes over the authored data that the subclass knows of.
    virtual void CopyFrom(const PmrTimeSequenceClip& sourceClip) {}

    int typeId = 0; ///< Its class, in the pool and in stored records.
    int trackIndex = 0;
    int group = 0;
    float duration = 0.5f; ///< In seconds, as is the start on the timeline.
    float startAt = 0.0f;

protected:
    PmrTimeSequenceClip() = default;

    virtual void OnStateChanged(PmrEvaluateState currentState, PmrEvaluateState lastState) {}
    virtual void OnEnter() {}

    /// The clip time counts from its start and stops at its duration. The normalised one is within 0 to 1, and is 1
    /// from the start of a clip that has no duration.
    virtual TSClipUpdateState OnUpdate(PmrEvaluateState state, float timelineTime, float clipTime,
                                       float normalizedClipTime, bool previewMode);
    virtual void OnExit() {}

    /// None for the world's time.
    Ref<IPmrTime> GetLocalTime(LocalTimeMode localTimeModeIndex, const Ref<ITimeSequenceTargetContext>& context) const;

    Weak<IPmrTimeSequencePlayer> m_TimeSequencePlayer;
    Ref<ITimeSequenceTargetContext> m_Context;

private:
    float ClipTime() const;
    float Normalize(float clipTime) const;

    void EvaluateInPlay(float clipTime);
    void EvaluateInPreview(float clipTime);
    void ScrubState(float clipTime);
    void Enter();
    TSClipUpdateState Update(float clipTime, bool previewMode);
    void Exit();

    Ref<Object> CloneThroughJson();

    float m_CurrentTime = 0.0f;
    PmrEvaluateState m_CurrentState = PmrEvaluateState::None;
    bool m_IsValid = true;
    Weak<IPmrTimeSequenceRuntime> m_Runtime;
};

/// Visits the clips in order and holds each over its visit, which may change the list.
template <class Visit>
void ForEachClip(const TimeSequenceClips& clips, const Visit& visit)
{
    for (std::size_t index = 0; index < clips.size(); ++index)
    {
        const Ref<PmrTimeSequenceClip> clip = clips[index];
        visit(*clip);
    }
}

} // namespace Palomir
