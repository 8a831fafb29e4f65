#pragma once

#include "Core/Runtime/Commands/PmrCommandQueue.h"

#include <cstdint>

namespace Palomir
{

/// Runs one command at a time, and takes the next from the queues that its subclasses keep. A command that is made
/// running gets its first tick at the executor's next one.
///
/// Commands and callbacks may append and stop commands at any point. Their errors reach the caller.
class PmrCommandQueueExecutor : public virtual Object
{
public:
    void Execute(float time, float deltaTime) { OnExecute(time, deltaTime); }

    /// Empty when idle.
    const Ref<IPmrCommand>& runningCommand() const { return m_RunningCommand; }

    PmrCommandCompletion onComplete; ///< After each command's own completion action.
    Action<const Ref<IPmrCommand>&> onSetRunningCommand;

protected:
    /// Starts a waiting command, if one is ready. Only called while none is running.
    virtual void ScheduleNextCommand() = 0;
    virtual void OnExecute(float time, float deltaTime);

    /// An idle executor runs the command at once, unasked and ahead of the queues. Otherwise the command interrupts the
    /// running one if it may, or else waits in `track`.
    void AppendCommand(PmrCommandQueue& track, const Ref<IPmrCommand>& newCommand);

    /// Answers whether the new command agreed to take over.
    bool InterruptRunningCommand(const Ref<IPmrCommand>& newCommand);

    /// Takes the head of `cmdTrack` off and runs it, if it can execute.
    void StartCommand(const Ref<IPmrCommand>& firstCommand, PmrCommandQueue& cmdTrack);

    void SetRunningCommand(const Ref<IPmrCommand>& command);

    /// Ends the running command, if any, with `Stop`. During an interruption it also ends the interrupting command.
    void StopRunningCommand();

    void OnRunningCommandComplete(const Ref<IPmrCommand>& runningCMD, PmrRunningState ret) const;
    static void Recycle(const Ref<IPmrCommand>& command) { command->Recycle(); }

private:
    bool isIdle() const { return !m_RunningCommand && !m_IsInterrupting; }
    void TickRunningCommand(float time, float deltaTime);
    Ref<IPmrCommand> TakeRunningCommand();

    Ref<IPmrCommand> m_RunningCommand;
    std::uint32_t m_EndedCount = 0;            ///< Tells one use of a pooled command from its next.
    bool m_IsInterrupting = false;             ///< The slot is empty, but promised to the interrupting command.
    bool m_IsStoppedWhileInterrupting = false; ///< So the promise is withdrawn.
};

/// An executor with one queue, for the commands that its owner gives itself.
class PmrCommandQueueAutoExecutor : public PmrCommandQueueExecutor
{
public:
    void AppendAutoCommand(const Ref<IPmrCommand>& newCommand) { AppendCommand(m_AutoQueue, newCommand); }

    /// Stops the running command, after letting the waiting ones go, unrecycled, if asked to.
    void StopRunning(bool clearAITrack);

protected:
    void ScheduleNextCommand() override;

    PmrCommandQueue m_AutoQueue;
};

/// Adds a queue for the player's input, which goes first and whose head can time out. A head that cannot execute holds
/// back both queues.
class PmrCommandQueueInputExecutor : public PmrCommandQueueAutoExecutor
{
public:
    void AppendInputCommand(const Ref<IPmrCommand>& newCommand);

    using PmrCommandQueueAutoExecutor::StopRunning;
    /// Stops the running command, after recycling those that wait in the chosen queues.
    void StopRunning(bool clearAITrack, bool clearInputTrack);

    /// A despawned executor is ready for its next life, so there is nothing to do.
    void OnRespawn() {}
    void OnDespawn() { StopRunning(true, true); }

protected:
    void ScheduleNextCommand() override;
    void OnExecute(float time, float deltaTime) override;

    PmrCommandQueue m_InputQueue;

private:
    void DropTimedOutInput(float deltaTime);
    static void RecycleAll(PmrCommandQueue& track);
};

} // namespace Palomir
