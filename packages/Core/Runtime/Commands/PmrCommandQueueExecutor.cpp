/*
 * Moves commands from waiting to running to ended, one at a time, while letting their callbacks
 * call back into the executor. Each tick runs the current command and then, if the slot is free,
 * asks the subclass to schedule another. Every ending first empties the slot through
 * `TakeRunningCommand`, then notifies the command and the listeners, and recycles last. The ended
 * count and the two interruption flags tell the outer call what happened during those callbacks.
 */
#include "Core/Runtime/Commands/PmrCommandQueueExecutor.h"

#include "Base/ScopeExit.h"

namespace Palomir
{

void PmrCommandQueueExecutor::OnExecute(float time, float deltaTime)
{
    if (m_RunningCommand)
    {
        TickRunningCommand(time, deltaTime);
    }
    // Tested again after the tick, so when a command ends its successor is chosen in the same
    // call.
    if (isIdle())
    {
        ScheduleNextCommand();
    }
}

void PmrCommandQueueExecutor::AppendCommand(PmrCommandQueue& track, const Ref<IPmrCommand>& newCommand)
{
    if (isIdle())
    {
        SetRunningCommand(newCommand);
    }
    else if (m_IsInterrupting || newCommand->priority() < m_RunningCommand->priority() ||
             !InterruptRunningCommand(newCommand))
    {
        track.Append(newCommand);
    }
}

bool PmrCommandQueueExecutor::InterruptRunningCommand(const Ref<IPmrCommand>& newCommand)
{
    if (!newCommand->CanInterrupt(m_RunningCommand))
    {
        return false;
    }
    {
        m_IsInterrupting = true;
        m_IsStoppedWhileInterrupting = false;
        // Clears the flag even when a callback raises an error; otherwise the executor would never
        // count as idle again.
        const ScopeExit reset([this] { m_IsInterrupting = false; });
        const Ref<IPmrCommand> interrupted = TakeRunningCommand();
        interrupted->Stop(newCommand);
        OnRunningCommandComplete(interrupted, PmrRunningState::Interrupt);
    }
    if (std::exchange(m_IsStoppedWhileInterrupting, false))
    {
        // The old command's callbacks stopped this executor, and so the command that was to follow it too.
        newCommand->Stop(nullptr);
        OnRunningCommandComplete(newCommand, PmrRunningState::Stop);
        // True although nothing runs, since the command has been recycled and the caller must not
        // queue it.
        return true;
    }
    SetRunningCommand(newCommand);
    return true;
}

void PmrCommandQueueExecutor::StartCommand(const Ref<IPmrCommand>& firstCommand, PmrCommandQueue& cmdTrack)
{
    // Being asked may have had the command run something else, or clear its queue.
    if (firstCommand->CanExecute() && isIdle() && cmdTrack.Count() > 0 && cmdTrack.Peek() == firstCommand)
    {
        SetRunningCommand(cmdTrack.Dequeue());
    }
}

void PmrCommandQueueExecutor::SetRunningCommand(const Ref<IPmrCommand>& command)
{
    // The slot is filled before the callback, which therefore sees the new command as running.
    m_RunningCommand = command;
    onSetRunningCommand.InvokeIfSet(command);
}

void PmrCommandQueueExecutor::StopRunningCommand()
{
    // During an interruption the slot is already empty, so this flag is the only trace the stop
    // leaves for `InterruptRunningCommand`.
    m_IsStoppedWhileInterrupting = m_IsStoppedWhileInterrupting || m_IsInterrupting;
    if (const Ref<IPmrCommand> stopped = TakeRunningCommand())
    {
        stopped->Stop(nullptr);
        OnRunningCommandComplete(stopped, PmrRunningState::Stop);
    }
}

void PmrCommandQueueExecutor::OnRunningCommandComplete(const Ref<IPmrCommand>& runningCMD, PmrRunningState ret) const
{
    runningCMD->Complete(ret);
    onComplete.InvokeIfSet(runningCMD, ret);
    // Recycling comes last because both completion callbacks still receive the command.
    Recycle(runningCMD);
}

void PmrCommandQueueExecutor::TickRunningCommand(float time, float deltaTime)
{
    const Ref<IPmrCommand> command = m_RunningCommand;
    // Comparing references would not be enough, as a recycled command can come back as the same
    // object. If the count goes from 4 to 5 during the tick, the command has already had its
    // ending.
    const std::uint32_t endedBefore = m_EndedCount;
    const PmrRunningState state = command->Execute(time, deltaTime);
    // A command that was stopped or interrupted during its own tick has been completed already.
    if (state != PmrRunningState::Running && m_EndedCount == endedBefore)
    {
        // With the slot emptied first, a command appended from `End` or a completion callback
        // starts at once.
        TakeRunningCommand();
        command->End();
        OnRunningCommandComplete(command, state);
    }
}

Ref<IPmrCommand> PmrCommandQueueExecutor::TakeRunningCommand()
{
    ++m_EndedCount;
    return std::exchange(m_RunningCommand, nullptr);
}

void PmrCommandQueueAutoExecutor::StopRunning(bool clearAITrack)
{
    // Clearing comes before stopping, so commands appended by the stopped command's callbacks are
    // kept.
    if (clearAITrack)
    {
        m_AutoQueue.Clear();
    }
    StopRunningCommand();
}

void PmrCommandQueueAutoExecutor::ScheduleNextCommand()
{
    if (m_AutoQueue.Count() > 0)
    {
        StartCommand(m_AutoQueue.Peek(), m_AutoQueue);
    }
}

void PmrCommandQueueInputExecutor::AppendInputCommand(const Ref<IPmrCommand>& newCommand)
{
    // A delta of 0 checks the head without adding to its waiting time.
    DropTimedOutInput(0.0f);
    AppendCommand(m_InputQueue, newCommand);
}

void PmrCommandQueueInputExecutor::StopRunning(bool clearAITrack, bool clearInputTrack)
{
    if (clearAITrack)
    {
        RecycleAll(m_AutoQueue);
    }
    if (clearInputTrack)
    {
        RecycleAll(m_InputQueue);
    }
    StopRunningCommand();
}

void PmrCommandQueueInputExecutor::ScheduleNextCommand()
{
    if (m_InputQueue.Count() > 0)
    {
        StartCommand(m_InputQueue.Peek(), m_InputQueue);
    }
    else
    {
        PmrCommandQueueAutoExecutor::ScheduleNextCommand();
    }
}

void PmrCommandQueueInputExecutor::OnExecute(float time, float deltaTime)
{
    // Goes before the tick, so a head that has just expired is not started in the same call.
    DropTimedOutInput(deltaTime);
    PmrCommandQueueAutoExecutor::OnExecute(time, deltaTime);
}

void PmrCommandQueueInputExecutor::DropTimedOutInput(float deltaTime)
{
    if (Ref<IPmrCommand> timedOut; m_InputQueue.TickTimeout(deltaTime, timedOut))
    {
        // It never ran, so it gets neither `Stop` nor `Complete`, and its completion action is not
        // called.
        Recycle(timedOut);
    }
}

void PmrCommandQueueInputExecutor::RecycleAll(PmrCommandQueue& track)
{
    while (track.Count() > 0)
    {
        // Each command leaves the queue before it is recycled, so the queue never holds one that
        // is back in its pool.
        Recycle(track.Dequeue());
    }
}

} // namespace Palomir
