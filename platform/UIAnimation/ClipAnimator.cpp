/*
 * Runs a timeline of clips. Play resets the clips and evaluates time 0; after that each frame's
 * Update adds the frame time and evaluates again, and StepClip takes each clip through enter,
 * update and exit. When no clip is left unfinished, playing ends and the completion callback runs.
 * Clip hooks may add clips or restart the timeline, so the loops go by index and a play counter
 * reveals a restart. Preview stands apart and changes neither the clips' states nor the timeline's
 * time.
 */
#include "UIAnimation/ClipAnimator.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Maths/Elementary.h"
#include "Engine/Maths/Maths.h"

#include <cmath>

namespace Engine
{
PMR_REFLECT_ENUM(ClipState, NotStarted, Running, Finished);
PMR_REFLECT_ENUM(ClipFromType, CustomValue, CurrentValue);
PMR_REFLECT_ENUM(ClipEase, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine,
                 InOutSine, OutBack);

PMR_REFLECT(AnimatorClip)
{
    PMR_FIELD(start);
    PMR_FIELD(duration);
}

PMR_REFLECT(ClipAnimator, Behaviour)
{
    PMR_FIELD(m_Clips);
    PMR_FIELD(playOnEnable);
}

float ClipEases::Evaluate(ClipEase ease, float t)
{
    t = Maths::Clamp01(t);
    switch (ease)
    {
    case ClipEase::InQuad:
        return t * t;
    case ClipEase::OutQuad:
        return t * (2.0f - t);
    case ClipEase::InOutQuad:
        // Both halves give 0.5 at t = 0.5, so the curve has no jump where the formula changes.
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case ClipEase::InCubic:
        return t * t * t;
    case ClipEase::OutCubic:
        return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    case ClipEase::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * (1.0f - t) * (1.0f - t) * (1.0f - t);
    case ClipEase::InSine:
        return 1.0f - Elementary::Cos(t * Maths::Pi * 0.5f);
    case ClipEase::OutSine:
        return Elementary::Sin(t * Maths::Pi * 0.5f);
    case ClipEase::InOutSine:
        return 0.5f * (1.0f - Elementary::Cos(t * Maths::Pi));
    case ClipEase::OutBack:
    {
        constexpr float overshoot = 1.70158f;
        const float u = t - 1.0f;
        // Runs past 1 before settling: t = 0.5 gives u = -0.5 and a result of about 1.088, while t
        // = 0 and t = 1 give 0 and 1. Values eased with it must bear going beyond their end.
        return 1.0f + u * u * ((overshoot + 1.0f) * u + overshoot);
    }
    default:
        return t;
    }
}

void ClipAnimator::AddClip(const Ref<AnimatorClip>& clip)
{
    m_Clips.push_back(clip);
    Guard([&] { clip->OnAddedToAnimator(*this); });
}

float ClipAnimator::duration() const
{
    float end = 0.0f;
    for (const Ref<AnimatorClip>& clip : m_Clips)
    {
        if (clip)
        {
            // A clip at 0 lasting 1 and one at 2 lasting 0.5 give 2.5. A negative duration counts
            // as 0, and a timeline without clips lasts 0.
            end = std::max(end, clip->start + std::max(clip->duration, 0.0f));
        }
    }
    return end;
}

void ClipAnimator::Play()
{
    Play(nullptr);
}

void ClipAnimator::Play(Action<> onComplete)
{
    m_OnComplete = std::move(onComplete);
    m_Time = 0.0f;
    m_IsPlaying = true;
    ++m_PlayCount;
    for (std::size_t i = 0; i < m_Clips.size(); ++i)
    {
        // The copied reference keeps the clip alive, and stays valid if its hook makes the vector
        // grow.
        if (const Ref<AnimatorClip> clip = m_Clips[i])
        {
            clip->m_State = ClipState::NotStarted;
            Guard([&] { clip->OnTimelineStart(); });
        }
    }
    // May finish the play at once: with no clips, or only clips of no length at 0, `onComplete`
    // runs before Play returns.
    Evaluate(0.0f);
}

void ClipAnimator::Stop()
{
    m_IsPlaying = false;
}

void ClipAnimator::Evaluate(float timelineTime)
{
    m_Time = timelineTime;
    // Stays true when there are no clips; empty entries do not hold up the end either.
    bool isDone = true;
    const std::uint32_t playCount = m_PlayCount;
    // By index: a clip's hook may add clips.
    for (std::size_t i = 0; i < m_Clips.size(); ++i)
    {
        if (const Ref<AnimatorClip> clip = m_Clips[i])
        {
            StepClip(*clip, timelineTime);
            isDone = isDone && clip->state() == ClipState::Finished;
        }
        if (m_PlayCount != playCount)
        {
            // A hook played the timeline again, which has stepped every clip from 0: the old time is over.
            return;
        }
    }
    if (isDone)
    {
        // Both members are cleared before the call, so the callback can start a new play with a
        // callback of its own and nothing here overwrites it. If the end is reached by Evaluate
        // while stopped, the callback is dropped without being called.
        const bool wasPlaying = std::exchange(m_IsPlaying, false);
        Action<> onComplete = std::exchange(m_OnComplete, nullptr);
        if (wasPlaying && onComplete)
        {
            onComplete();
        }
    }
}

void ClipAnimator::StepClip(AnimatorClip& clip, float timelineTime)
{
    // A finished clip stays finished until the next Play, so moving the time back does not run it
    // again.
    if (clip.m_State == ClipState::Finished || timelineTime < clip.start)
    {
        return;
    }
    if (clip.m_State == ClipState::NotStarted)
    {
        clip.m_State = ClipState::Running;
        Guard([&] { clip.OnEnter(); });
    }
    const float length = std::max(clip.duration, 0.0f);
    const float clipTime = timelineTime - clip.start;
    // One long step can run the whole clip: with start 1 and duration 0.5, a step from 0.9 to 2
    // enters it, updates it at clip time 0.5 and exits it. A clip of no length takes this path as
    // soon as its start is reached.
    if (clipTime >= length)
    {
        // One last update at the very end, then the exit.
        Guard([&] { clip.OnUpdate(ClipState::Running, timelineTime, length, 1.0f, false); });
        clip.m_State = ClipState::Finished;
        Guard([&] { clip.OnExit(); });
        return;
    }
    const float normalized = Maths::Clamp01(length > 0.0f ? clipTime / length : 1.0f);
    Guard([&] { clip.OnUpdate(ClipState::Running, timelineTime, clipTime, normalized, false); });
}

void ClipAnimator::Preview(float timelineTime)
{
    for (std::size_t i = 0; i < m_Clips.size(); ++i)
    {
        const Ref<AnimatorClip> clip = m_Clips[i];
        if (!clip)
        {
            continue;
        }
        // Raised to at least 0 first, because std::clamp needs a lower bound that is not above the
        // upper one.
        const float length = std::max(clip->duration, 0.0f);
        const float clipTime = std::clamp(timelineTime - clip->start, 0.0f, length);
        const float normalized = length > 0.0f ? Maths::Clamp01(clipTime / length) : 1.0f;
        // Both ends belong to the run. For start 1 and duration 2, time 0.5 gives NotStarted at
        // clip time 0, time 2 gives Running at normalised 0.5, time 3 is still Running, and time 4
        // gives Finished at clip time 2.
        const bool isRunning = timelineTime >= clip->start && timelineTime <= clip->start + length;
        const ClipState state = isRunning                    ? ClipState::Running
                                : timelineTime < clip->start ? ClipState::NotStarted
                                                             : ClipState::Finished;
        Guard([&] { clip->OnUpdate(state, timelineTime, clipTime, normalized, true); });
    }
}

void ClipAnimator::Awake()
{
    for (std::size_t i = 0; i < m_Clips.size(); ++i)
    {
        if (const Ref<AnimatorClip> clip = m_Clips[i])
        {
            // Clips that were filled in through the described field have not passed through
            // AddClip, so they are told here.
            Guard([&] { clip->OnAddedToAnimator(*this); });
        }
    }
}

void ClipAnimator::OnEnable()
{
    if (playOnEnable)
    {
        Play();
    }
}

void ClipAnimator::Update()
{
    if (m_IsPlaying)
    {
        Evaluate(m_Time + Time::deltaTime());
    }
}
} // namespace Engine
