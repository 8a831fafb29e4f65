/*
 * Turns a graph node into a runtime state: the factory makes it, or an idle state stands in, then
 * it gets its identity, root and owner before it sees the node itself.
 */
#include "AI/FSM/Runtime/Graph/PmrFSMNode.h"

#include "AI/FSM/Runtime/Graph/PrmFSMStateFactory.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir
{

PMR_REFLECT(PmrFSMNode, GraphNode)
{
    PMR_FIELD(nodeId);
    PMR_FIELD(m_StateName);
    PMR_FIELD(updateInterval);
    PMR_FIELD(m_StateCreatorName);
    PMR_FIELD(m_JsonData);
}

PMR_REFLECT(PmrAIStateNode, PmrFSMNode, IPmrFSMStateNode)
{
}

// Null while no runtime state is attached to the node or once that state is gone.
Ref<Object> PmrFSMNode::contextObject() const
{
    return runtimeState ? runtimeState->contextObject() : nullptr;
}

Ref<IPmrFSMState> PmrFSMNode::Build(const Ref<IPmrFSMMachine>& root, const Ref<IPmrFSMMachine>& owner)
{
    Ref<IPmrFSMState> state = CreateStateOr<PmrStateIdle>();
    InitializeState(*state, root, owner);
    // Comes after `InitializeState`, so the state already knows its name and owner when it reads
    // the node.
    state->OnCreateFromNode(this);
    return state;
}

void PmrFSMNode::InitializeState(IPmrFSMState& state, const Ref<IPmrFSMMachine>& root,
                                 const Ref<IPmrFSMMachine>& owner) const
{
    // Set first, so the id is already there during `Initialize`.
    state.setNodeInstanceID(instanceId());
    state.Initialize(m_StateName, root, owner, name(), contextObject());
}

// A failure is logged and returned, not raised, so one unknown creator does not stop the rest of
// the graph from being built.
bool PmrFSMNode::TryCreateState(Ref<IPmrFSMState>& state)
{
    const bool isFound = PrmFSMStateFactory::Create(this, state);
    if (!isFound)
    {
        EngineLog::Error(Format("PmrFSMMachineNode.name={0} m_StateCreatorName={1}", name(), m_StateCreatorName));
    }
    return isFound;
}

} // namespace Palomir
