/*
 * Runs the clips of one runtime against a clock and cleans up when they are done or interrupted.
 * Play interrupts what was held, prepares the clips and sets the start time; each tick then
 * evaluates the valid clips from the first unfinished one on. Clips, target and callback may stop
 * or replay the player from within their calls. Therefore each play has its own m_PlayId, and code
 * that has called out compares it before it touches the player's state again.
 */
#include "AI/TimeSequence/Runtime/Players/PmrTimeSequencePlayer.h"

#include "Base/ScopeExit.h"

#include <optional>

namespace Palomir
{

Ref<PmrTimeSequencePlayer> PmrTimeSequencePlayer::Get()
{
    Ref<PmrTimeSequencePlayer> player = ObjectPoolExtensions::Get(s_Pool());
    // A pooled player may come back with this switched off by its last user.
    player->autoRecycle = true;
    return player;
}

void PmrTimeSequencePlayer::Recycle()
{
    s_Pool()->Recycle(this);
}

void PmrTimeSequencePlayer::Play(const Ref<PmrTimeSequenceRuntime>& runtime, const Ref<IPmrTime>& clock,
                                 const Ref<ITimeSequenceTargetContext>& target)
{
    // Set before the clips start, since they may ask for the player's clock in OnTimelineStarted.
    m_LocalTime = clock;
    Play(runtime, clock->time(), target);
}

void PmrTimeSequencePlayer::Play(const Ref<PmrTimeSequenceRuntime>& runtime, float playTime,
                                 const Ref<ITimeSequenceTargetContext>& target)
{
    const Ref self = this;
    // Raised before anything is called, so that a visit of the earlier play further up the stack
    // sees that it is over.
    ++m_PlayId;
    m_CurrentState = PmrEvaluateState::None;
    m_Target = target;
    SetTimeSequence(runtime);

    // Holds the runtime through the loop, even if a clip makes the player let go of it.
    const Ref<PmrTimeSequenceRuntime> started = m_TimeSequenceRuntime;
    ForEachClip(started->clips, [&](PmrTimeSequenceClip& clip) {
        clip.SetTimeSequencePlayer(self);
        clip.SetTarget(m_Target);
        clip.OnTimelineStarted();
    });
    BeginPlay(playTime);
}

void PmrTimeSequencePlayer::Stop()
{
    if (!isPlaying())
    {
        return;
    }
    const Ref self = this;
    // An interrupted clip may start a new play, which the Reset below would wipe out.
    const PlayId play = m_PlayId;
    Interrupt();
    if (m_PlayId == play)
    {
        Reset();
    }
}

void PmrTimeSequencePlayer::SetTimeSequence(Ref<PmrTimeSequenceRuntime> runtime)
{
    if (m_TimeSequenceRuntime)
    {
        // Marks the interruption as a change of runtime: the player stays out of its pool, and a
        // runtime that is played again is not recycled.
        m_NextRuntime = runtime;
        const ScopeExit done([this] { m_NextRuntime = nullptr; });
        Interrupt();
    }
    m_TimeSequenceRuntime = std::move(runtime);
}

void PmrTimeSequencePlayer::SetClipStartAt(int group, float clipStartAt)
{
    for (const Ref<PmrTimeSequenceClip>& clip : m_TimeSequenceRuntime->clips)
    {
        if (clip->group == group)
        {
            clip->startAt = clipStartAt;
        }
    }
}

void PmrTimeSequencePlayer::SetClipGroupInvalid(int group)
{
    for (const Ref<PmrTimeSequenceClip>& clip : m_TimeSequenceRuntime->clips)
    {
        if (clip->group == group)
        {
            // Later visits skip the clip, but a clip that does this to itself still completes its
            // current evaluation.
            clip->SetInvalid();
        }
    }
}

bool PmrTimeSequencePlayer::OnUpdate_Impl(float localTime, float)
{
    if (!isPlaying())
    {
        return false;
    }
    const Ref self = this;
    // With a start at 10, a local time of 12.5 evaluates second 2.5. The play may end in here, and
    // the answer is still true.
    Evaluate(localTime - m_PlayTimeStamp);
    return true;
}

void PmrTimeSequencePlayer::BeginPlay(float playTime)
{
    // Has to come first, because it clears the time stamp and state set below.
    Reset();
    m_PlayTimeStamp = playTime;
    m_CurrentState = PmrEvaluateState::Start;
    if (evaluateAfterStart)
    {
        Evaluate(0.0f);
    }
}

void PmrTimeSequencePlayer::Reset()
{
    m_PlayTimeStamp = 0.0f;
    m_NextUpdateIndex = 0;
    m_TimelineTime = 0.0f;
    m_CurrentState = PmrEvaluateState::None;
}

void PmrTimeSequencePlayer::ClearTargetConextRuntimeData() const
{
    if (m_Target)
    {
        m_Target->Clear();
    }
}

void PmrTimeSequencePlayer::Evaluate(float time)
{
    m_TimelineTime = time;
    m_CurrentState = PmrEvaluateState::Running;

    std::optional<std::size_t> firstPending;
    const bool isStillOn = VisitValidClips(m_NextUpdateIndex, [&](PmrTimeSequenceClip& clip, std::size_t index) {
        const PmrEvaluateState state = clip.Evaluate(time, false);
        // A clip that has yet to start counts as pending, while an invalid one is not visited and
        // holds nothing up.
        if (!firstPending && state != PmrEvaluateState::Finished && state != PmrEvaluateState::Failed)
        {
            firstPending = index;
        }
    });
    if (!isStillOn)
    {
        return;
    }
    // With the states Finished, Running, Finished the next tick starts at index 1. The third clip
    // is visited again, but does nothing in play once finished. With no valid clip left the
    // sequence ends at once.
    m_NextUpdateIndex = firstPending.value_or(0);
    if (!firstPending)
    {
        FinishEvaluate();
    }
}

void PmrTimeSequencePlayer::FinishEvaluate()
{
    const PlayId play = m_PlayId;
    // Set before the calls below, so that a Stop from one of them does nothing.
    m_CurrentState = PmrEvaluateState::Finished;
    InvokeOnTimelineCompleted();
    if (m_PlayId == play)
    {
        // Taken out before the call, so it runs once and the callback can set another for a new
        // play.
        std::exchange(onCompleteAction, nullptr).InvokeIfSet(this);
    }
    if (m_PlayId == play)
    {
        ResetOrRecycleInternal();
    }
}

void PmrTimeSequencePlayer::Interrupt()
{
    // A clip may stop or replay the player from its own interruption; it is not told a second time.
    if (m_IsInterruptingClips || InterruptClips())
    {
        RecycleTimeSequenceRuntime();
        ResetOrRecycleInternal();
        // Drops the callback uncalled, so one meant for the next play must be set after this.
        onCompleteAction = nullptr;
    }
}

void PmrTimeSequencePlayer::InvokeOnTimelineCompleted()
{
    const PlayId play = m_PlayId;
    const bool isStillOn =
        VisitValidClips(0, [](PmrTimeSequenceClip& clip, std::size_t) { clip.OnTimelineCompleted(false); });
    if (const Ref<ITimeSequenceTargetContext> target = m_Target; isStillOn && target)
    {
        target->OnTimelineCompleted();
    }
    // A clip or the target may have replayed the player, whose new runtime must stay.
    if (HoldsRuntimeOf(play))
    {
        RecycleTimeSequenceRuntime();
    }
}

void PmrTimeSequencePlayer::RecycleTimeSequenceRuntime()
{
    // Emptied before recycling, so that visits still under way find no runtime and stop.
    const Ref<PmrTimeSequenceRuntime> runtime = std::exchange(m_TimeSequenceRuntime, nullptr);
    if (runtime != m_NextRuntime)
    {
        runtime->RecycleCache();
    }
}

void PmrTimeSequencePlayer::ResetOrRecycleInternal()
{
    // Without autoRecycle this does nothing, and a finished player keeps its state and timeline
    // time.
    if (autoRecycle && !m_NextRuntime)
    {
        Recycle();
    }
}

const Ref<ObjectPool<PmrTimeSequencePlayer>>& PmrTimeSequencePlayer::s_Pool()
{
    return StaticObjectPool<PmrTimeSequencePlayer>();
}

bool PmrTimeSequencePlayer::isPlaying() const
{
    return m_CurrentState != PmrEvaluateState::None && m_CurrentState != PmrEvaluateState::Finished;
}

bool PmrTimeSequencePlayer::VisitValidClips(std::size_t first, ClipVisit visit)
{
    const PlayId play = m_PlayId;
    // Goes by index and reads the size anew each time, because a visit may change the list or
    // release the runtime.
    for (std::size_t index = first; index < m_TimeSequenceRuntime->clips.size(); ++index)
    {
        const Ref<PmrTimeSequenceClip> clip = m_TimeSequenceRuntime->clips[index];
        if (clip->IsValid())
        {
            visit(*clip, index);
        }
        if (!HoldsRuntimeOf(play))
        {
            return false;
        }
    }
    return true;
}

bool PmrTimeSequencePlayer::InterruptClips()
{
    m_IsInterruptingClips = true;
    // Clears the flag even when a clip throws.
    const ScopeExit done([this] { m_IsInterruptingClips = false; });
    return VisitValidClips(0, [this](PmrTimeSequenceClip& clip, std::size_t) {
        clip.Interrupt(m_TimelineTime);
        // Reaches each valid clip visited, whereas Interrupt calls its hook only on running ones.
        clip.OnTimelineCompleted(true);
    });
}

} // namespace Palomir
