#pragma once

#include "AI/FSM/Runtime/States/IPmrFSMState.h"
#include "Base/Callbacks/Delegate.h"

namespace Palomir
{

/// The creators that graph nodes name. The game registers them before it builds a graph; they stay for the process.
class PrmFSMStateFactory
{
public:
    /// Must give a new state, and for a machine node a machine.
    using Creator = Func<Ref<IPmrFSMState>(const Ref<PmrFSMNode>&)>;

    /// Replaces an earlier creator of that name.
    static void Register(const std::string& creatorName, Creator creator);
    /// False, and no state, when the node's creator is not registered.
    static bool Create(const Ref<PmrFSMNode>& node, Ref<IPmrFSMState>& state);
};

} // namespace Palomir
