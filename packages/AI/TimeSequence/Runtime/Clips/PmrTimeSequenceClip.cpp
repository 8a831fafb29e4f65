/*
 * Drives one clip through its states as its time changes. Evaluate stores the timeline time,
 * derives the clip time from it and takes either the play or the preview path. Play goes from None
 * through Running to Finished or Failed, while preview can also take the state back. Enter and
 * Exit change the state before they call their hook, so the hook already sees the new one. Reset
 * brings the clip back to None.
 */
#include "AI/TimeSequence/Runtime/Clips/PmrTimeSequenceClip.h"

#include "AI/TimeSequence/Runtime/Clips/PmrClipPool.h"
#include "Base/Errors.h"
#include "Base/Json/Json.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Maths.h"

#include <utility>

namespace Palomir
{

PMR_REFLECT_ENUM(PmrEvaluateState, None, Start, Running, Finished, Failed);
PMR_REFLECT_ENUM(TSClipUpdateState, KeepRunning, EarlyExit);
PMR_REFLECT_ENUM(LocalTimeMode, World, Current, Local, Logic);

PMR_REFLECT(PmrTimeSequenceClip)
{
    PMR_FIELD(typeId);
    PMR_FIELD(trackIndex);
    PMR_FIELD(group);
    PMR_FIELD(duration);
    PMR_FIELD(startAt);
}

Ref<IPmrTimeSequenceSource> PmrTimeSequenceClip::timeSequenceSource() const
{
    return m_Runtime ? m_Runtime->source() : nullptr;
}

PmrEvaluateState PmrTimeSequenceClip::Evaluate(float time, bool previewMode)
{
    // Stored first, because ClipTime reads it.
    m_CurrentTime = time;
    if (previewMode)
    {
        EvaluateInPreview(ClipTime());
    }
    else
    {
        EvaluateInPlay(ClipTime());
    }
    return m_CurrentState;
}

void PmrTimeSequenceClip::Interrupt(float time)
{
    if (m_CurrentState == PmrEvaluateState::Running)
    {
        m_CurrentTime = time;
        OnInterrupt(time, ClipTime(), Normalize(ClipTime()));
    }
}

void PmrTimeSequenceClip::SetState(PmrEvaluateState state)
{
    // The hook runs after the change, and also when the new state equals the old one.
    OnStateChanged(state, std::exchange(m_CurrentState, state));
}

void PmrTimeSequenceClip::Reset()
{
    m_CurrentTime = 0.0f;
    m_CurrentState = PmrEvaluateState::None;
    m_IsValid = true;
}

void PmrTimeSequenceClip::SetClipGroupStartAt(int clipGroup, float clipStartAt) const
{
    m_TimeSequencePlayer->SetClipStartAt(clipGroup, clipStartAt);
}

void PmrTimeSequenceClip::SetClipGroupInvalid(int clipGroup) const
{
    m_TimeSequencePlayer->SetClipGroupInvalid(clipGroup);
}

void PmrTimeSequenceClip::Recycle()
{
    // Drops the references before the pool gets the clip. The base hook leaves typeId alone, which
    // the next call needs.
    OnRecycle();
    PmrClipPool::Instance()->Recycle(typeId, this);
}

void PmrTimeSequenceClip::OnPreviewModeChanged(bool)
{
    throw NotImplementedError(GetType().fullName() + " cannot be previewed.");
}

void PmrTimeSequenceClip::OnRecycle()
{
    Reset();
    m_Runtime = nullptr;
    m_TimeSequencePlayer = nullptr;
    m_Context = nullptr;
}

TSClipUpdateState PmrTimeSequenceClip::OnUpdate(PmrEvaluateState, float, float, float, bool)
{
    return TSClipUpdateState::KeepRunning;
}

Ref<IPmrTime> PmrTimeSequenceClip::GetLocalTime(LocalTimeMode localTimeModeIndex,
                                                const Ref<ITimeSequenceTargetContext>& context) const
{
    if (localTimeModeIndex == LocalTimeMode::World)
    {
        return nullptr;
    }
    Ref<IPmrTime> clock;
    // Current skips the context, which may then be null; the other modes call it. When the target
    // offers no clock, the player's is used.
    const bool isTargets =
        localTimeModeIndex != LocalTimeMode::Current && context->GetLocalTime(localTimeModeIndex, clock);
    return isTargets ? clock : m_TimeSequencePlayer->localTime();
}

float PmrTimeSequenceClip::ClipTime() const
{
    // Has no lower bound: with a start of 1 and a duration of 2, time 0.5 gives -0.5 and time 4
    // gives 2.
    return std::min(duration, m_CurrentTime - startAt);
}

float PmrTimeSequenceClip::Normalize(float clipTime) const
{
    // Avoids a division by zero, and keeps a clip without length at 0 until its start.
    if (duration == 0.0f)
    {
        return clipTime < 0.0f ? 0.0f : 1.0f;
    }
    return Maths::Clamp01(clipTime / duration);
}

void PmrTimeSequenceClip::EvaluateInPlay(float clipTime)
{
    if (m_CurrentState == PmrEvaluateState::None && startAt <= m_CurrentTime)
    {
        Enter();
        // OnEnter may have made the clip invalid; it then fails without an update or exit.
        if (!IsValid())
        {
            SetState(PmrEvaluateState::Failed);
        }
    }
    if (m_CurrentState != PmrEvaluateState::Running)
    {
        return;
    }
    if (Update(clipTime, false) == TSClipUpdateState::EarlyExit || m_CurrentTime >= GetEndTime())
    {
        Exit();
    }
}

void PmrTimeSequenceClip::EvaluateInPreview(float clipTime)
{
    // A failed clip keeps its state here but is still updated. EarlyExit has no effect in preview.
    if (m_CurrentState != PmrEvaluateState::Start && m_CurrentState != PmrEvaluateState::Failed)
    {
        ScrubState(clipTime);
    }
    Update(clipTime, true);
}

void PmrTimeSequenceClip::ScrubState(float clipTime)
{
    using enum PmrEvaluateState;
    // The start is inclusive and the end is not: with a start of 1 and a duration of 2, time 1 is
    // Running and time 3 is Finished.
    const PmrEvaluateState due = m_CurrentTime < startAt ? None : (m_CurrentTime < GetEndTime() ? Running : Finished);
    if (due == m_CurrentState)
    {
        return;
    }
    if (due == Finished)
    {
        // This update still carries the old state; EvaluateInPreview follows with another that
        // carries Finished. A jump from None past the end comes here too, without Enter.
        Update(clipTime, true);
        Exit();
    }
    else if (m_CurrentState == None)
    {
        Enter();
    }
    else
    {
        // Going backwards neither enters nor exits.
        SetState(due);
    }
}

void PmrTimeSequenceClip::Enter()
{
    SetState(PmrEvaluateState::Running);
    OnEnter();
}

TSClipUpdateState PmrTimeSequenceClip::Update(float clipTime, bool previewMode)
{
    return OnUpdate(m_CurrentState, m_CurrentTime, clipTime, Normalize(clipTime), previewMode);
}

void PmrTimeSequenceClip::Exit()
{
    SetState(PmrEvaluateState::Finished);
    OnExit();
}

Ref<Object> PmrTimeSequenceClip::CloneThroughJson()
{
    // Uses the runtime class, so a subclass clones as itself. Play state, runtime, player and
    // target are not among the fields reflected above, so the copy starts without them.
    return Json::Read(Json::Write(Value(this), {.ignoreReferenceLoops = true}), GetType()).object();
}

} // namespace Palomir
