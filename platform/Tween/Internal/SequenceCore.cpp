/*
 * Plays tweens and callbacks on one timeline by moving them all to a given time. The adding
 * methods keep the steps sorted by start and stretch the loop to hold them. On an update, Apply
 * finishes the loops that were crossed and then sweeps to the current time; SweepTo undoes steps
 * that lie ahead through Leave and brings the reached ones up to date through Enter. Children are
 * looked up by handle at each use, since a callback may have killed them.
 */
#include "Tween/Internal/SequenceCore.h"

#include "Engine/Frame/Time.h"
#include "Engine/Maths/Maths.h"
#include "Tween/Internal/TweenRegistry.h"

#include <algorithm>
#include <ranges>

namespace Engine
{
namespace
{
TweenCore* Find(Tween tween)
{
    return TweenRegistry::Instance().Find(tween);
}
} // namespace

void SequenceCore::Insert(double time, Tween tween)
{
    if (const TweenCore* child = Adopt(tween))
    {
        AddTween(time, tween, *child);
    }
}

void SequenceCore::Prepend(Tween tween)
{
    const TweenCore* child = Adopt(tween);
    if (child == nullptr)
    {
        return;
    }
    const double length = child->delay() + child->totalDuration();
    // Must come before the new step is added, or that step would be shifted by its own length.
    for (Step& step : m_Steps)
    {
        step.start += length;
        step.end += length;
    }
    setLoopDuration(loopDuration() + length);
    AddTween(0.0, tween, *child);
}

void SequenceCore::InsertCallback(double time, Action<> callback)
{
    m_JoinTime = time;
    AddStep({.start = time, .end = time, .callback = std::move(callback)});
}

void SequenceCore::AppendInterval(double seconds)
{
    m_JoinTime = loopDuration();
    setLoopDuration(loopDuration() + seconds);
}

TweenCore* SequenceCore::Adopt(Tween tween)
{
    TweenCore* child = Find(tween);
    // A tween that is gone, is this sequence itself or already has a parent is refused, and the
    // callers then add nothing.
    if (child == nullptr || child == this || child->isNested())
    {
        return nullptr;
    }
    child->Nest();
    return child;
}

void SequenceCore::AddTween(double time, Tween tween, const TweenCore& child)
{
    m_JoinTime = time;
    // The join time leaves out the delay, the step does not: at time 2, a delay of 0.5 and a
    // duration of 3 give a step from 2.5 to 5.5.
    const double start = time + child.delay();
    AddStep({.start = start, .end = start + child.totalDuration(), .tween = tween});
}

void SequenceCore::AddStep(Step step)
{
    setLoopDuration(std::max(loopDuration(), step.end));
    // The upper bound puts a step behind those with the same start, which keeps the order of
    // adding.
    const auto place = std::ranges::upper_bound(m_Steps, step.start, {}, &Step::start);
    m_Steps.insert(place, std::move(step));
}

float SequenceCore::Capture()
{
    options.isSpeedBased = false;
    return 0.0f;
}

void SequenceCore::Apply(const Moment& moment, bool withCallbacks)
{
    // Finish the loops that this step has crossed, so that none of their callbacks is missed.
    m_ShownLoop = std::clamp(m_ShownLoop, moment.loop - MostLoopsPerStep, moment.loop);
    while (m_ShownLoop < moment.loop)
    {
        const double end = IsReturning(m_ShownLoop++) ? 0.0 : loopDuration();
        // A loop that restarts first undoes all its steps silently, so that they can be reached
        // again; a yoyo turns round where it is.
        if (!SweepTo(end, withCallbacks) || (loopType() != LoopType::Yoyo && !SweepTo(BeforeStart, false)))
        {
            return;
        }
    }
    // An endless step leaves no length to ease over.
    const bool isEased = !isLinear() && moment.time >= 0.0 && std::isfinite(loopDuration());
    SweepTo(isEased ? Maths::Clamp01(Eased(moment.fraction)) * loopDuration() : moment.time, withCallbacks);
}

bool SequenceCore::SweepTo(double time, bool withCallbacks)
{
    // A callback may seek or kill this sequence. The remaining steps are then skipped, as the time
    // of this sweep is out of date.
    const auto isOvertaken = [this, before = revision()] { return revision() != before || !isAlive(); };

    // Later steps are undone first: where several write one value, the earliest start value must be what remains.
    for (Step& step : std::views::reverse(m_Steps))
    {
        if (step.isReached && !Time::HasReached(time, step.start) && !isOvertaken())
        {
            Leave(step);
        }
    }
    for (Step& step : m_Steps)
    {
        if (Time::HasReached(time, step.start) && !isOvertaken())
        {
            Enter(step, time, withCallbacks);
        }
    }
    return !isOvertaken();
}

void SequenceCore::Enter(Step& step, double time, bool withCallbacks)
{
    // Marked before the call, so that a sweep started by the callback does not call it again. A
    // silent sweep uses the mark up as well.
    if (!std::exchange(step.isReached, true) && withCallbacks)
    {
        Invoke(step.callback);
    }
    TweenCore* child = Find(step.tween);
    const bool isPast = Time::HasReached(time, step.end);
    if (child != nullptr && !(isPast && child->isComplete()))
    {
        // For a step from 2 to 5, a sweep to 3 seeks the child to 1 and a sweep to 6 to its full
        // duration.
        child->Seek(isPast ? child->totalDuration() : std::max(time - step.start, 0.0), withCallbacks);
    }
}

void SequenceCore::Leave(Step& step)
{
    step.isReached = false;
    if (TweenCore* child = Find(step.tween))
    {
        child->Seek(BeforeStart, false);
    }
}

void SequenceCore::OnKilled()
{
    for (const Step& step : m_Steps)
    {
        step.tween.Kill();
    }
}
} // namespace Engine
