#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Base/Reflection/Value.h"

#include <span>
#include <vector>

namespace Palomir
{

/// The parameters of a message. They last only as long as the call they are passed to.
using PmrEventParams = std::span<const Value>;
using PmrEventHandler = Action<PmrEventParams>;

/// One listener. Entries come from one pool that all dispatchers share.
class PmrEventHandlerEntry final : public virtual Object
{
public:
    static Ref<PmrEventHandlerEntry> Get(PmrEventHandler handler, bool once);
    void Recycle();

    PmrEventHandler handler;
    bool once = false;
};

/// The listeners of one key of a `PmrEventDispatch`, in the order they were added. They may add and remove listeners
/// while they are called; the added ones wait for the next firing.
class PmrEventListeners final : public virtual Object
{
public:
    /// False, and nothing changes, when an equal handler is listed already or this one is empty.
    bool Add(PmrEventHandler listener, bool once);
    void Remove(const PmrEventHandler& listener);
    void RemoveAll();

    /// Calls each listener in a guard, and answers true. Raises `InvalidOperationError` during another firing.
    bool Fire(PmrEventParams parms);

private:
    /// The slot that holds the handler, or -1.
    int Find(const PmrEventHandler& listener) const;
    void EmptySlot(std::size_t slot);
    void CallSlot(std::size_t slot, PmrEventParams parms);

    std::vector<Ref<PmrEventHandlerEntry>> m_EventList; ///< A removal leaves an empty slot until a firing ends.
    bool m_IsFiringEvent = false;
};

} // namespace Palomir
