/*
 * Decides which ports may connect and walks the nodes behind an output. A walk asks for the
 * resolved list, which is rebuilt here once the graph is initialised and whenever the connection
 * list has a new version, and then enters the nodes one by one. Nested walks share that cached
 * list, so each walk carries the resolution count it started with and compares it after a node has
 * been entered.
 */
#include "GUI/Runtime/DataBinding/PmrDataNodePorts.h"

#include "GUI/Runtime/DataBinding/PmrDataBindingGraphBehaviour.h"

namespace Palomir
{

PMR_REFLECT(PmrDataNodePortInput, AnimationGraphPort)
{
}

PMR_REFLECT(PmrDataNodePortOutput, AnimationGraphPort)
{
}

bool NodePortTypeConstraintUtils::CanConnectToConstraint(const AnimationGraphPort& selfPort,
                                                         const AnimationGraphPort& otherPort)
{
    // Orders the pair by direction, so the answer is the same whichever port asks: an int output
    // and a float input refuse each other from both sides.
    const AnimationGraphPort& output = selfPort.isInput() ? otherPort : selfPort;
    const AnimationGraphPort& input = selfPort.isInput() ? selfPort : otherPort;
    const Type* outputType = output.valueType();
    const Type* inputType = input.valueType();
    if (outputType == nullptr && inputType == nullptr)
    {
        return true;
    }
    return outputType != nullptr && inputType != nullptr && outputType == inputType;
}

bool PmrDataNodePortInput::CanConnectTo(const AnimationGraphPort& other) const
{
    return NodePortTypeConstraintUtils::CanConnectToConstraint(*this, other);
}

PmrDataNodeOutputBase& PmrDataNodeOutputBase::operator=(const PmrDataNodeOutputBase& other)
{
    AnimationGraphPort::operator=(other);
    // The other port's view may point at its own `m_Single`, so neither the view nor the entries
    // are copied; the next use resolves again for this port.
    m_IsResolved = false;
    return *this;
}

bool PmrDataNodeOutputBase::CanConnectTo(const AnimationGraphPort& other) const
{
    return NodePortTypeConstraintUtils::CanConnectToConstraint(*this, other);
}

std::span<const PmrDataNodeOutputBase::Resolved>
PmrDataNodeOutputBase::Resolve(const PmrDataBindingGraphBehaviour& graph) const
{
    // Before the graph is initialised its id map is empty, and a resolution then would stay empty for good.
    if (!graph.Initialized())
    {
        return {};
    }
    // Views of this vector that outer walks still hold end here; the count raised below tells them
    // to fetch the new one.
    m_Resolved.clear();
    for (const std::string& id : connections())
    {
        Ref<AnimationGraphNode> node;
        if (graph.GetNodeByID(id, node))
        {
            // A destroyed node keeps its place, without a target, for the walk to raise at.
            void* target = node ? TargetOf(*node) : nullptr;
            m_Resolved.push_back({node, target, target != nullptr ? QuietTestOf(target) : nullptr});
        }
    }
    if (m_Resolved.size() == 1)
    {
        m_Single = m_Resolved.front();
        m_View = {&m_Single, 1};
    }
    else
    {
        m_View = m_Resolved;
    }
    m_ResolvedVersion = version();
    m_IsResolved = true;
    ++m_Resolutions;
    return m_View;
}

void PmrDataNodeOutputBase::RaiseDestroyed(const Resolved& entry)
{
    Detail::RaiseNullReference(entry.node.identity(), typeid(AnimationGraphNode));
}

void PmrDataNodeOutputBase::Perform(const PmrDataBindingGraphBehaviour& graph) const
{
    std::span<const Resolved> nodes = ResolvedNodes(graph);
    std::uint32_t resolution = resolutions();
    for (size_t index = 0;; ++index)
    {
        AnimationGraphNode* node = NodeToReach(nodes, index);
        if (node == nullptr)
        {
            break;
        }
        node->EnterNode(name());
        // A node that is entered may edit the connections; the walk then goes on over the new list.
        FollowChanges(graph, nodes, resolution);
    }
}

} // namespace Palomir
