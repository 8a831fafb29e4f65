#pragma once

#include "AI/FSM/Runtime/States/IPmrFSMState.h"
#include "Base/Callbacks/Delegate.h"
#include "Base/Objects/Lifetime.h"

namespace Palomir
{

/// Whatever runs a state machine, as debugging tools see it.
class IPmrFSMMachinePlayer : public virtual Object
{
public:
    virtual Ref<IPmrFSMMachine> root() const = 0;
    virtual std::string debugName() const = 0;
    virtual PmrRunningState runningState() const = 0;
};

/// Where editor tools hook into running machines.
class FSMUtils
{
public:
    /// Is given the player, and its machine's display name.
    using ViewOpener = Action<const Ref<IPmrFSMMachinePlayer>&, const std::string&>;

    /// Opens a read-only view of a running machine; empty until a tool installs it.
    static ViewOpener& openReadOnlyView() { return Immortal<ViewOpener, FSMUtils>(); }
};

} // namespace Palomir
