#include "AI/FSM/Runtime/Graph/PmrFSMStateGraph.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrFSMEntryNode, GraphNode)
{
}

PMR_REFLECT(PmrFSMStateGraph, NodeGraph)
{
}

PMR_REFLECT(AppGameStateFSMGraph, PmrFSMStateGraph)
{
}

Ref<PmrFSMMachineNode> PmrFSMEntryNode::FindMachine() const
{
    for (const Weak<GraphNode>& node : m_Child.connectedNodes())
    {
        if (const auto machine = node.Lock().As<PmrFSMMachineNode>())
        {
            return machine;
        }
    }
    return nullptr;
}

Ref<PmrFSMMachineNode> PmrFSMStateGraph::entryMachine()
{
    // A node that was removed may still be held, by a state that was built from it.
    if (!m_EntryMachine || m_EntryMachine->graph() != this)
    {
        const auto entry = FindNode<PmrFSMEntryNode>();
        m_EntryMachine = entry ? entry->FindMachine() : nullptr;
    }
    return m_EntryMachine.Lock();
}

} // namespace Palomir
