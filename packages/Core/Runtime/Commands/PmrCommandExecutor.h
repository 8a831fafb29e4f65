#pragma once

#include "Core/Runtime/Commands/IPmrCommand.h"

#include <cstdint>

namespace Palomir
{

/// Runs one command at a time, with no queue and no priorities: a new command always takes over.
template <std::derived_from<IPmrCommand> T>
class PmrCommandExecutor : public virtual Object
{
public:
    /// Empty when idle.
    const Ref<T>& runningCommand() const { return m_RunningCommand; }

    void Execute(float time, float deltaTime)
    {
        const Ref<T> command = m_RunningCommand;
        if (!command)
        {
            return;
        }
        const std::uint32_t changesBefore = m_ChangeCount;
        const PmrRunningState state = command->Execute(time, deltaTime);
        // A command that was replaced during its own tick has been completed already.
        if (state != PmrRunningState::Running && m_ChangeCount == changesBefore)
        {
            Exchange(nullptr)->End();
            command->Complete(state);
            command->Recycle();
        }
    }

    void SetRunningCommand(Ref<T> newCommand)
    {
        Interrupt(Exchange(nullptr), newCommand);
        // The old command's callbacks may have set a command of their own, which must get its ending too.
        Interrupt(Exchange(newCommand), newCommand);
    }

    /// Ends the running command with `Interrupt`.
    void StopCommand() { Interrupt(Exchange(nullptr), nullptr); }

private:
    Ref<T> Exchange(Ref<T> command)
    {
        ++m_ChangeCount;
        return std::exchange(m_RunningCommand, std::move(command));
    }

    static void Interrupt(const Ref<T>& command, const Ref<T>& successor)
    {
        if (command)
        {
            command->Stop(successor);
            command->Complete(PmrRunningState::Interrupt);
            command->Recycle();
        }
    }

    Ref<T> m_RunningCommand;
    std::uint32_t m_ChangeCount = 0; ///< Tells one use of a pooled command from its next.
};

} // namespace Palomir
