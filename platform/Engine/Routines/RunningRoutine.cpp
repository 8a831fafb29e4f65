/*
 * Drives each started routine as a stack of coroutine frames, of which the innermost is resumed. A
 * step goes on until a wait is not met yet: an awaited routine is pushed, and a finished one is
 * popped and its error handed to the level below. `Begin` runs the first step and lists the
 * routine if it is unfinished; `ResumeDue` then advances the listed ones and drops those that are
 * done.
 */
#include "Engine/Routines/RunningRoutine.h"

#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Engine/Frame/Time.h"
#include "Engine/Log/EngineLog.h"

#include <algorithm>

namespace Engine
{

namespace
{

std::vector<RoutineHandle>& Waiting()
{
    return Immortal<std::vector<RoutineHandle>, RunningRoutine>();
}

} // namespace

RoutineHandle RunningRoutine::Start(Routine routine)
{
    RoutineHandle running = New<RunningRoutine>(std::move(routine));
    running->Begin();
    return running;
}

RunningRoutine::RunningRoutine(Routine routine)
{
    if (!routine.m_Frame)
    {
        throw InvalidOperationError("The routine has been started already");
    }
    m_Levels.push_back(std::move(routine));
}

void RunningRoutine::Begin()
{
    // The first step ignores the point. Listing comes after it, so a routine that ends within the
    // step never enters the list.
    Advance(Wait::Point::Update, true);
    if (!m_IsDone)
    {
        Waiting().emplace_back(this);
    }
}

void RunningRoutine::Stop()
{
    m_IsDone = true;
    // During a step the frames are in use and must not be destroyed; `Advance` calls this again
    // once the step has returned.
    if (!m_IsExecuting)
    {
        Unwind();
    }
}

void RunningRoutine::ResumeDue(Wait::Point point)
{
    std::vector<RoutineHandle>& waiting = Waiting();
    // Routines started during this walk are appended, and have had their step.
    const std::size_t count = waiting.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        if (!waiting[i]->m_IsDone)
        {
            // Reached by index, as a routine started in this step may reallocate the list.
            waiting[i]->Advance(point, false);
        }
    }
    std::erase_if(waiting, [](const RoutineHandle& routine) { return routine->m_IsDone; });
}

void RunningRoutine::Advance(Wait::Point point, bool isFirstStep)
{
    m_IsExecuting = true;
    const bool succeeded = Guard([&] {
        // A destroyed owner at any level ends the whole routine, even if its wait is not due.
        m_IsDone |= HasLostAnOwner();
        if (!m_IsDone && (isFirstStep || IsDue(point)))
        {
            RunSteps();
        }
    });
    m_IsExecuting = false;
    if (m_IsDone || !succeeded)
    {
        Stop();
    }
}

void RunningRoutine::RunSteps()
{
    while (!m_IsDone && !HasLostAnOwner())
    {
        const auto frame = m_Levels.back().m_Frame;
        Routine::promise_type& promise = frame.promise();
        frame.resume();

        if (frame.done())
        {
            // The final suspension keeps the frame alive, so the error can still be read, but it
            // must be copied before the pop destroys the promise.
            const std::exception_ptr error = promise.m_Error;
            m_Levels.pop_back();
            m_IsDone |= m_Levels.empty() || HasLostAnOwner();
            if (!m_IsDone)
            {
                // The parent's `await_resume` raises it when the loop resumes that level.
                m_Levels.back().m_Frame.promise().m_Error = error;
            }
            else if (error)
            {
                // No level will run again to catch it, so it goes to the guard in `Advance`.
                std::rethrow_exception(error);
            }
        }
        else if (promise.m_Child)
        {
            // A routine without a frame is skipped, and the parent goes straight on.
            if (promise.m_Child->m_Frame)
            {
                m_Levels.push_back(std::move(*promise.m_Child));
            }
            promise.m_Child.reset();
        }
        else if (!m_IsDone && BeginWait(std::move(promise.m_Wait)))
        {
            return;
        }
    }
    // Also reached when an owner was destroyed during the step, so that `Advance` unwinds the
    // remaining levels.
    m_IsDone = true;
}

/// Answers false when there is nothing to wait for.
bool RunningRoutine::BeginWait(Wait wait)
{
    m_Wait = std::move(wait);
    m_FrameOfWait = Time::frameCount();
    if (m_Wait.kind == Wait::Kind::Seconds || m_Wait.kind == Wait::Kind::RealSeconds)
    {
        // A wait of 2 seconds begun at 5.0 is due at 7.0 on the clock of its kind.
        m_DueTime =
            m_Wait.seconds + (m_Wait.kind == Wait::Kind::Seconds ? Time::preciseTime() : Time::preciseRealtime());
    }
    return !IsConditionMet();
}

bool RunningRoutine::IsDue(Wait::Point point) const
{
    // A wait begun in frame 10, even before that frame's update point, is due in frame 11 at the
    // earliest.
    const bool isLaterUpdate = point == Wait::Point::Update && Time::frameCount() != m_FrameOfWait;
    switch (m_Wait.kind)
    {
    case Wait::Kind::NextFrame:
        return isLaterUpdate;
    case Wait::Kind::FrameEnd:
        return point == Wait::Point::FrameEnd;
    case Wait::Kind::FixedStep:
        return point == Wait::Point::FixedStep;
    case Wait::Kind::Seconds:
        return isLaterUpdate && Time::HasReached(Time::preciseTime(), m_DueTime);
    case Wait::Kind::RealSeconds:
        return isLaterUpdate && Time::HasReached(Time::preciseRealtime(), m_DueTime);
    default:
        return point == Wait::Point::Update && IsConditionMet();
    }
}

bool RunningRoutine::IsConditionMet() const
{
    if (m_Wait.kind == Wait::Kind::Operation)
    {
        // An empty operation counts as done, so awaiting it does not suspend the routine for a
        // frame.
        return !m_Wait.operation || m_Wait.operation->isDone();
    }
    return m_Wait.kind == Wait::Kind::Condition && m_Wait.condition();
}

bool RunningRoutine::HasLostAnOwner() const
{
    return std::ranges::any_of(m_Levels,
                               [](const Routine& level) { return level.m_Frame.promise().m_Owner.isDestroyed(); });
}

void RunningRoutine::Unwind()
{
    m_Wait = {};
    // Innermost first, as a child may borrow from its parent's locals. Taken out first, as a local's destructor may
    // stop this routine again.
    std::vector<Routine> levels = std::move(m_Levels);
    while (!levels.empty())
    {
        levels.pop_back();
    }
}

} // namespace Engine
