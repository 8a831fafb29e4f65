/*
 * Runs an alpha through a fade-in, a wait and a fade-out as a state machine that `OnUpdate`
 * advances. The fade calls read the present alpha from `target`, which has to be set, and choose
 * the state; the alpha itself is written on later updates through `setAlphaAction`. `m_FadeInOut`
 * marks a fade-in that owes a fade-out.
 */
#include "RenderSystem/Runtime/Fades/TweenFadeModule.h"

#include "Engine/Frame/Time.h"
#include "Engine/Maths/Maths.h"

namespace Palomir
{

namespace
{

/// Whether elapsed ÷ duration has passed 1. A fade of duration 0 or less is past its end at once: 0 ÷ 0 on a paused
/// frame, or a negative ratio, would otherwise write NaN or never end.
bool IsPast(float elapsed, float duration)
{
    return duration <= 0.0f || elapsed / duration > 1.0f;
}

/// The quadratic ease-out from `from` to `to` at elapsed ÷ duration.
float EaseOut(float from, float to, float elapsed, float duration)
{
    // Half way from 0 to 1, u = 0.5 gives 1 - 0.25 = 0.75. A duration of 0 or less writes the goal
    // at once, on the same update that `IsPast` ends the fade.
    const float u = duration > 0.0f ? Maths::Clamp01(elapsed / duration) : 1.0f;
    return from + (to - from) * (2.0f * u - u * u);
}

} // namespace

void TweenFadeModule::SetAlpha(float alpha)
{
    if (setAlphaAction)
    {
        setAlphaAction(alpha);
    }
}

void TweenFadeModule::StopFade()
{
    // The alpha stays where it is, and `fadeOutCallback` is not called.
    m_State = State::None;
}

void TweenFadeModule::FadeIn(float duration)
{
    m_FadeInStartAlpha = target->GetAlpha();
    m_FadeInOut = false;
    if (Maths::Approximately(m_FadeInStartAlpha, 1.0f))
    {
        m_State = State::FadeInEnd;
        return;
    }
    m_FadeInDuration = duration;
    m_FadeInTimePass = 0.0f;
    m_State = State::FadeIn;
}

void TweenFadeModule::FadeOut(float delay, float duration)
{
    m_FadeOutStartAlpha = target->GetAlpha();
    m_FadeInOut = false;
    if (Maths::Approximately(m_FadeOutStartAlpha, 0.0f))
    {
        // With nothing left to fade, the callback runs inside this call and not on a later update.
        m_State = State::FadeOutEnd;
        if (fadeOutCallback)
        {
            fadeOutCallback();
        }
        return;
    }
    m_FadeOutDelay = delay;
    m_FadeOutDuration = duration;
    m_FadeOutDelayTimePass = 0.0f;
    m_FadeOutTimePass = 0.0f;
    m_State = State::FadeOutDelay;
}

void TweenFadeModule::FadeInOut(float fadeInDuration, float fadeOutDelay, float fadeOutDuration)
{
    // A fade-in under way takes the new duration at once: 1 second into 4, a new duration of 2
    // moves its progress from 0.25 to 0.5.
    m_FadeInDuration = fadeInDuration;
    m_FadeOutDelay = fadeOutDelay;
    m_FadeOutDuration = fadeOutDuration;
    if (m_State == State::FadeIn)
    {
        m_FadeInOut = true;
        return;
    }
    // A call during the wait starts the wait again from 0.
    m_FadeOutDelayTimePass = 0.0f;
    if (m_State == State::FadeOutDelay)
    {
        m_FadeInOut = true;
        return;
    }
    FadeIn(fadeInDuration);
    // Has to follow `FadeIn`, which clears the flag.
    m_FadeInOut = true;
    m_FadeOutTimePass = 0.0f;
    // Already at 1 there is nothing to fade in, but the fade-out is still owed.
    if (m_State == State::FadeInEnd)
    {
        BeginFadeOutDelay(1.0f);
    }
}

void TweenFadeModule::OnUpdate()
{
    switch (m_State)
    {
    case State::FadeIn:
        m_FadeInTimePass += Time::deltaTime();
        SetAlpha(EaseOut(m_FadeInStartAlpha, 1.0f, m_FadeInTimePass, m_FadeInDuration));
        // The test is strict, so an update that lands exactly on the duration writes 1 and the
        // state changes on the next one.
        if (IsPast(m_FadeInTimePass, m_FadeInDuration))
        {
            if (m_FadeInOut)
            {
                BeginFadeOutDelay(1.0f);
            }
            else
            {
                m_State = State::FadeInEnd;
            }
        }
        break;
    case State::FadeOutDelay:
        m_FadeOutDelayTimePass += Time::deltaTime();
        // Time beyond the delay is not carried over; the fade-out counts from 0 on the next
        // update.
        if (m_FadeOutDelayTimePass > m_FadeOutDelay)
        {
            m_FadeOutTimePass = 0.0f;
            m_State = State::FadeOut;
        }
        break;
    case State::FadeOut:
        m_FadeOutTimePass += Time::deltaTime();
        SetAlpha(EaseOut(m_FadeOutStartAlpha, 0.0f, m_FadeOutTimePass, m_FadeOutDuration));
        if (IsPast(m_FadeOutTimePass, m_FadeOutDuration))
        {
            // Set before the callback, so a fade that the callback starts is not overwritten.
            m_State = State::FadeOutEnd;
            if (fadeOutCallback)
            {
                fadeOutCallback();
            }
        }
        break;
    case State::None:
    case State::FadeInEnd:
    case State::FadeOutEnd:
        break;
    }
}

void TweenFadeModule::BeginFadeOutDelay(float startAlpha)
{
    m_State = State::FadeOutDelay;
    // The start is passed in because this path does not go through `FadeOut`, which would read it
    // from the target.
    m_FadeOutStartAlpha = startAlpha;
    m_FadeOutTimePass = 0.0f;
}

} // namespace Palomir
