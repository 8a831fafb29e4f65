/*
 * Hands out waiting commands from the front of a vector, and removes a head that has waited too
 * long.
 */
#include "Core/Runtime/Commands/PmrCommandQueue.h"

#include "Base/Collections/Lists.h"

namespace Palomir
{

Ref<IPmrCommand> PmrCommandQueue::Peek() const
{
    if (m_PendingCommand.empty())
    {
        throw InvalidOperationError("The command queue is empty.");
    }
    return m_PendingCommand.front();
}

Ref<IPmrCommand> PmrCommandQueue::Dequeue()
{
    Ref<IPmrCommand> head = Peek();
    RemoveAt(m_PendingCommand, 0);
    return head;
}

bool PmrCommandQueue::TickTimeout(float deltaTime, Ref<IPmrCommand>& command)
{
    // The count is tested first because `Peek` raises on an empty queue. `IsTimeout` also adds the
    // time, so call this once per tick; it removes one command at most.
    command = Count() > 0 && Peek()->IsTimeout(deltaTime) ? Dequeue() : nullptr;
    return command != nullptr;
}

} // namespace Palomir
