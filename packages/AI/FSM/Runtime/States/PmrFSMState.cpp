/*
 * Paces a plain state's update hook by its interval, and supplies the error with which operations
 * on child states are refused.
 */
#include "AI/FSM/Runtime/States/PmrFSMState.h"

#include "AI/FSM/Runtime/Graph/PmrFSMNode.h"
#include "Base/Errors.h"

namespace Palomir
{

void PmrFSMLeafState::OnCreateFromNode(const Ref<PmrFSMNode>& node)
{
    // Keeps the node itself, so a later change to its interval takes effect at the next tick.
    m_GraphNode = node;
    updateInterval = node->updateInterval;
}

void PmrFSMLeafState::Update(float time, float deltaTime)
{
    if (!IsWaitingForNextTick(deltaTime, m_GraphNode ? m_GraphNode->updateInterval : updateInterval))
    {
        OnUpdate(time, deltaTime);
    }
}

void PmrFSMLeafState::RaiseHasNoChildren() const
{
    throw NotImplementedError(debugLogTag() + " is no machine, and has no states.");
}

} // namespace Palomir
