/*
 * Implements the nodes of a graph and the ports through which they connect. A port enters itself
 * in its node's list when it is constructed, and lookups and walks over neighbours go through that
 * list.
 */
#include "NodeGraph/GraphNode.h"

#include "Base/Reflection/Reflect.h"
#include "NodeGraph/NodeGraph.h"

#include <algorithm>

namespace Engine
{

PMR_REFLECT_ENUM(PortDirection, Input, Output);

PMR_REFLECT(GraphNode)
{
    PMR_FIELD(m_Name);
    PMR_FIELD(m_Position);
}

namespace
{

// Raised before use, so the first node gets 1. The id is not among the reflected fields.
int s_LastInstanceId = 0;

} // namespace

NodePort::NodePort(GraphNode& node, std::string_view name, PortDirection direction, const Type& valueType)
    : m_Node(node), m_Name(name), m_Direction(direction), m_ValueType(valueType)
{
    // The list holds the bare address, so the port must neither move nor be destroyed while the
    // node still uses it.
    node.m_Ports.push_back(this);
}

GraphNode::GraphNode() : m_InstanceId(++s_LastInstanceId)
{
}

void GraphNode::setPosition(Vector2 position)
{
    m_Position = position;
    if (m_Graph)
    {
        m_Graph->Relink();
    }
}

NodePort* GraphNode::FindPort(std::string_view name) const
{
    const auto found = std::ranges::find(m_Ports, name, &NodePort::name);
    // The first match wins if two ports share a name.
    return found != m_Ports.end() ? *found : nullptr;
}

std::vector<Ref<GraphNode>> GraphNode::GetOutputNodes() const
{
    std::vector<Ref<GraphNode>> nodes;
    for (const NodePort* port : m_Ports)
    {
        if (port->direction() == PortDirection::Output)
        {
            // A node connected to two output ports appears twice.
            std::ranges::transform(port->connectedNodes(), std::back_inserter(nodes), &Weak<GraphNode>::Lock);
        }
    }
    return nodes;
}

Value GraphNode::GetValue(const NodePort&)
{
    return {};
}

void GraphNode::OnCreateConnection(NodePort&, GraphNode&)
{
}

void GraphNode::ClearConnections(const NodePort& port)
{
    // Without a graph there is nothing to disconnect, and the call does nothing.
    if (const Ref<NodeGraph> owner = graph())
    {
        owner->DisconnectPort(*this, port.name());
    }
}

} // namespace Engine
