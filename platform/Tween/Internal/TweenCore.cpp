/*
 * Runs a tween along its timeline: it waits out the delay, turns elapsed seconds into a loop and a
 * fraction of it, has the subclass write that moment and then runs the callbacks. Apart from the
 * short path in Advance, a move goes through Seek, which captures the start value first if that
 * has not happened yet. Callbacks may move or kill the same tween, so m_Revision changes with each
 * move and kill, and code that has called out compares it before going on.
 */
#include "Tween/Internal/TweenCore.h"

#include "Base/Numbers.h"
#include "Base/Objects/Lifetime.h"
#include "Engine/Frame/Time.h"
#include "Engine/Maths/Maths.h"

#include <algorithm>

namespace Engine
{
// The pool does no locking, so tweens must be made and freed on one thread.
std::pmr::memory_resource& TweenMemory::Pool()
{
    return Immortal<std::pmr::unsynchronized_pool_resource, TweenMemory>();
}

TweenCore::TweenCore(float duration, Ease ease) : m_Duration(NonNegative(duration))
{
    SetEase(ease, {});
}

TweenCore::Extras& TweenCore::extras()
{
    if (!m_Extras)
    {
        m_Extras = std::make_unique<Extras>();
    }
    return *m_Extras;
}

void TweenCore::SetEase(Ease ease, EaseShape shape)
{
    m_Ease = GetEaseFunction(ease);
    m_EaseShape = shape;
    m_EasesOutQuad = m_Ease == GetEaseFunction(Ease::OutQuad);
}

void TweenCore::SetEase(AnimationCurve curve)
{
    extras().easeCurve = std::move(curve);
    m_Ease = nullptr;
    m_EasesOutQuad = false;
}

void TweenCore::SetDelay(float seconds)
{
    m_Delay = NonNegative(seconds);
    // A tween that has started does not wait again; the new delay counts from the next rewind that
    // includes it.
    m_DelayLeft = m_HasStarted ? 0.0f : m_Delay;
}

void TweenCore::SetLoops(int loops, LoopType type)
{
    // 0 becomes 1, and -7 becomes -1, which stands for endless.
    m_Loops = loops == 0 ? 1 : std::max(loops, -1);
    m_LoopType = type;
    // A tween that finished 2 loops and now has 5 is no longer complete, though it stays stopped
    // until played.
    m_IsComplete = m_IsComplete && m_Elapsed >= totalDuration();
}

void TweenCore::Nest()
{
    m_IsNested = true;
    m_IsPlaying = false;
    if (options.isSpeedBased && !m_IsInitialized)
    {
        CaptureAndResolveSpeed();
    }
}

void TweenCore::Initialize()
{
    if (!std::exchange(m_IsInitialized, true))
    {
        CaptureAndResolveSpeed();
    }
}

void TweenCore::CaptureAndResolveSpeed()
{
    KillOnError([this] {
        const float distance = Capture();
        // Until here m_Duration held a speed: a distance of 10 at 5 per second gives 2 seconds.
        // Clearing the flag keeps a later capture from dividing again.
        if (std::exchange(options.isSpeedBased, false) && m_Duration > 0.0)
        {
            m_Duration = NonNegative(static_cast<float>(distance / m_Duration));
        }
    });
}

void TweenCore::AdvanceInFull(float step)
{
    if (m_DelayLeft > 0.0f)
    {
        const float waited = std::min(step, m_DelayLeft);
        m_DelayLeft = Time::HasReached(waited, m_DelayLeft) ? 0.0f : m_DelayLeft - waited;
        // What the delay did not use moves the tween in the same step: 0.2 left and a step of 0.5
        // give 0.3.
        step -= waited;
        if (m_DelayLeft > 0.0f)
        {
            return;
        }
    }
    if (!m_IsBackwards)
    {
        Seek(m_Elapsed + step, true);
    }
    else if (step > 0.0f)
    {
        // Set before Seek, so that a callback which plays the tween again has the last word.
        m_IsPlaying = !Time::HasReached(step, m_Elapsed);
        Seek(m_IsPlaying ? m_Elapsed - step : BeforeStart, false);
        if (!m_IsPlaying && std::exchange(m_IsRewinding, false))
        {
            m_IsBackwards = false;
            m_DelayLeft = m_Delay;
        }
    }
}

void TweenCore::Seek(double time, bool withCallbacks)
{
    if (!m_HasStarted && !Start())
    {
        return;
    }
    const int loopsBefore = m_CompletedLoops;
    const bool wasComplete = m_IsComplete;
    const Moment moment = MoveClock(time);
    const std::uint32_t thisMove = ++m_Revision;
    KillOnError([&] { Apply(moment, withCallbacks); });
    // A changed revision means that Apply led to another move or a kill, which did its own
    // notifying.
    if (m_Extras && m_Revision == thisMove)
    {
        NotifyMoved(loopsBefore, m_IsComplete && !wasComplete, withCallbacks);
    }
    if (m_IsComplete && options.autoKill && !m_IsNested)
    {
        Kill();
    }
}

bool TweenCore::Start()
{
    Initialize();
    // Set before onStart runs, or a callback that seeks would start the tween again.
    m_HasStarted = true;
    return !m_IsKilled && Notify(&Extras::onStart);
}

// With 3 loops of 2 seconds, time 5 is loop 2 at 1 second, fraction 0.5, with 2 loops completed.
// Time 4 is still loop 1, at its end, and also counts 2. For a yoyo, that end of loop 1 turns into
// time 0 and fraction 0.
TweenCore::Moment TweenCore::MoveClock(double time)
{
    const double total = totalDuration();
    m_IsComplete = Time::HasReached(time, total);
    m_Elapsed = m_IsComplete ? total : std::max(time, 0.0);
    Moment moment;
    if (m_IsComplete)
    {
        m_IsPlaying = false;
        m_CompletedLoops = std::max(m_Loops, 1);
        moment = {m_CompletedLoops - 1, m_Duration, 1.0f};
    }
    else if (time < 0.0)
    {
        m_CompletedLoops = 0;
    }
    else
    {
        moment.loop = LoopAt(time);
        moment.time = elapsedInLoop();
        moment.fraction = static_cast<float>(moment.time / m_Duration);
        m_CompletedLoops = moment.loop + (moment.time >= m_Duration ? 1 : 0);
    }
    return IsReturning(moment.loop) ? Moment{moment.loop, m_Duration - moment.time, 1.0f - moment.fraction} : moment;
}

int TweenCore::LoopAt(double elapsed) const
{
    // The instant between two loops belongs to the earlier one, so that its end value shows.
    return elapsed <= m_Duration ? 0 : ToInt(std::ceil(elapsed / m_Duration)) - 1;
}

double TweenCore::elapsedInLoop() const
{
    return m_Elapsed <= m_Duration ? m_Elapsed
                                   : std::clamp(m_Elapsed - LoopAt(m_Elapsed) * m_Duration, 0.0, m_Duration);
}

float TweenCore::directionalFraction() const
{
    if (m_Duration <= 0.0)
    {
        return m_IsComplete ? 1.0f : 0.0f;
    }
    const int loop = m_IsComplete ? std::max(m_Loops, 1) - 1 : LoopAt(m_Elapsed);
    const float fraction = m_IsComplete ? 1.0f : static_cast<float>(elapsedInLoop() / m_Duration);
    return IsReturning(loop) ? 1.0f - fraction : fraction;
}

double TweenCore::totalDuration() const
{
    // An endless tween without length has a total of 0, so it completes at once and no time is
    // divided by its length.
    return m_Loops < 0 && m_Duration > 0.0 ? Maths::Infinity : m_Duration * std::abs(m_Loops);
}

void TweenCore::NotifyMoved(int loopsBefore, bool hasJustCompleted, bool withCallbacks)
{
    if (!Notify(&Extras::onUpdate) || !withCallbacks)
    {
        return;
    }
    for (int steps = std::min(m_CompletedLoops - loopsBefore, MostLoopsPerStep); steps > 0; --steps)
    {
        if (!Notify(&Extras::onStepComplete))
        {
            return;
        }
    }
    if (hasJustCompleted)
    {
        Notify(&Extras::onComplete);
    }
}

bool TweenCore::Notify(Action<> Extras::* callback)
{
    const std::uint32_t before = m_Revision;
    if (m_Extras)
    {
        Invoke((*m_Extras).*callback);
    }
    return m_Revision == before && isAlive();
}

void TweenCore::Invoke(const Action<>& callback)
{
    Guard([&] { callback.InvokeIfSet(); });
}

void TweenCore::Complete(bool withCallbacks)
{
    // The length of a speed-based tween is known only after this.
    Initialize();
    m_IsRewinding = false;
    if (!m_IsComplete && std::isfinite(totalDuration()))
    {
        m_DelayLeft = 0.0f;
        Seek(totalDuration(), withCallbacks);
    }
}

void TweenCore::Goto(float seconds, bool andPlay)
{
    m_IsRewinding = false;
    m_DelayLeft = 0.0f;
    m_IsPlaying = andPlay;
    Seek(std::min(NonNegative(seconds), std::numeric_limits<float>::max()), false);
}

void TweenCore::Rewind(bool includeDelay)
{
    m_IsRewinding = false;
    m_IsPlaying = false;
    m_DelayLeft = includeDelay ? m_Delay : 0.0f;
    if (m_HasStarted)
    {
        Seek(BeforeStart, false);
    }
}

void TweenCore::Play(bool backwards)
{
    m_IsRewinding = false;
    m_IsBackwards = backwards;
    // Backwards, a completed tween without length can still run, though its elapsed time is 0.
    m_IsPlaying = backwards ? m_IsComplete || m_Elapsed > 0.0 : !m_IsComplete;
}

void TweenCore::TogglePause()
{
    if (m_IsPlaying)
    {
        Pause();
    }
    else
    {
        Play(m_IsBackwards);
    }
}

void TweenCore::Flip()
{
    if (m_IsPlaying)
    {
        Play(!m_IsBackwards);
    }
    else
    {
        m_IsRewinding = false;
        m_IsBackwards = !m_IsBackwards;
    }
}

void TweenCore::SmoothRewind()
{
    if (!m_HasStarted || m_Elapsed <= 0.0)
    {
        Rewind(true);
        return;
    }
    Play(true);
    m_IsRewinding = true;
}

// Only the first call does anything, so an onKill that kills again ends there.
void TweenCore::Kill()
{
    if (std::exchange(m_IsKilled, true))
    {
        return;
    }
    m_IsPlaying = false;
    ++m_Revision;
    OnKilled();
    Notify(&Extras::onKill);
}

} // namespace Engine
