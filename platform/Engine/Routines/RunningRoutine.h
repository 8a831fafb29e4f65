#pragma once

#include "Engine/Routines/Routine.h"

#include <vector>

namespace Engine
{

/// A started routine with the routines it is awaiting. The engine holds it until it ends; an error that none of its
/// levels catches ends it and is logged.
class RunningRoutine final : public IAwaitable
{
public:
    /// Starts a routine that belongs to no component, and runs its first step within the call. Components use
    /// `Behaviour::StartRoutine`, which also stops it with their object.
    static RoutineHandle Start(Routine routine);

    /// Takes the routine without running it yet; call `Begin` next.
    explicit RunningRoutine(Routine routine);

    /// Runs the first step.
    void Begin();

    /// True once it has finished, failed or been stopped.
    bool isDone() const override { return m_IsDone; }

    /// It is never resumed again. From inside itself, it goes on to its next wait first.
    void Stop();

    /// For the frame loop: resumes the routines whose wait ends at this point of the frame.
    static void ResumeDue(Wait::Point point);

private:
    void Advance(Wait::Point point, bool isFirstStep);
    void RunSteps();
    bool BeginWait(Wait wait);
    bool IsDue(Wait::Point point) const;
    bool IsConditionMet() const;
    bool HasLostAnOwner() const;
    void Unwind();

    std::vector<Routine> m_Levels; ///< The started routine first, the innermost awaited one last.
    Wait m_Wait;
    double m_DueTime = 0.0;
    int m_FrameOfWait = 0;
    bool m_IsExecuting = false;
    bool m_IsDone = false;
};

} // namespace Engine
