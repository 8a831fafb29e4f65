#pragma once

#include "Core/Runtime/Commands/IPmrCommand.h"

#include <vector>

namespace Palomir
{

/// Waiting commands, first in first out.
class PmrCommandQueue
{
public:
    int Count() const { return static_cast<int>(m_PendingCommand.size()); }

    /// These two raise `InvalidOperationError` when the queue is empty.
    Ref<IPmrCommand> Peek() const;
    Ref<IPmrCommand> Dequeue();

    void Append(Ref<IPmrCommand> cmd) { m_PendingCommand.push_back(std::move(cmd)); }

    /// Lets the commands go, without recycling them.
    void Clear() { m_PendingCommand.clear(); }

    /// Lets time pass for the head only. When that has timed out, takes it off into `command` and answers true.
    bool TickTimeout(float deltaTime, Ref<IPmrCommand>& command);

private:
    std::vector<Ref<IPmrCommand>> m_PendingCommand; ///< Queues are short, and unlike a deque this stops allocating.
};

} // namespace Palomir
