#pragma once

#include "AI/FSM/Runtime/Graph/PmrFSMMachineNode.h"
#include "NodeGraph/NodeGraph.h"

namespace Palomir
{

/// Where a state graph begins: its output leads to the node of the root machine.
class PmrFSMEntryNode : public GraphNode
{
public:
    /// The first machine node that it leads to, or empty.
    Ref<PmrFSMMachineNode> FindMachine() const;

private:
    OutputPort<MachinePort> m_Child{this, "m_Child"};
};

/// The asset that describes a state machine. `entryMachine()->Build(nullptr, nullptr)` makes one, as often as needed.
class PmrFSMStateGraph : public NodeGraph
{
public:
    /// The node of the root machine, looked up once; empty when the graph has none.
    Ref<PmrFSMMachineNode> entryMachine();

private:
    Weak<PmrFSMMachineNode> m_EntryMachine;
};

/// The graph of the application's own states.
class AppGameStateFSMGraph : public PmrFSMStateGraph
{
};

} // namespace Palomir
