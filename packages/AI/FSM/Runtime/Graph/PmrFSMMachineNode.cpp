/*
 * Builds a state machine from its graph node, depth first: the machine is made and initialised,
 * then each output node builds its own state or machine, which is added to it.
 */
#include "AI/FSM/Runtime/Graph/PmrFSMMachineNode.h"

#include "Base/Reflection/Reflect.h"
#include "Base/ScopeExit.h"

namespace Palomir
{

PMR_REFLECT(PmrFSMMachineNode, PmrFSMNode, IPmrFSMMachineNode)
{
    PMR_FIELD(m_DefaultStateName);
    PMR_FIELD(enableSelfUpdate);
}

Ref<IPmrFSMState> PmrFSMMachineNode::Build(const Ref<IPmrFSMMachine>& root, const Ref<IPmrFSMMachine>& owner)
{
    // Set only while the children are being built, so meeting it means the graph led back here. A
    // node reached by two separate branches is simply built twice.
    if (m_IsBuilding)
    {
        throw InvalidOperationError(Format("The state graph has a cycle through the node '{0}'.", name()));
    }
    const auto machine = CreateStateOr<PmrFSMMachineIdle>().Cast<IPmrFSMMachine>();
    // A machine built without a root becomes the root of everything below it.
    const Ref<IPmrFSMMachine> top = root ? root : machine;
    InitializeState(*machine, root, owner);
    machine->setRoot(top);
    machine->OnCreateFromNode(this);
    machine->setDefaultStateName(m_DefaultStateName);
    BuildChildren(top, machine);
    return machine;
}

void PmrFSMMachineNode::BuildChildren(const Ref<IPmrFSMMachine>& root, const Ref<IPmrFSMMachine>& machine)
{
    m_IsBuilding = true;
    // Also resets the flag when a child raises, so the node can be built again.
    const ScopeExit done([&] { m_IsBuilding = false; });
    for (const Ref<GraphNode>& child : GetOutputNodes())
    {
        machine->AddState(child.Cast<PmrFSMNode>()->Build(root, machine));
    }
}

} // namespace Palomir
