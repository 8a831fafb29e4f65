/*
 * Keeps a graph's stored connections and the lists in its ports in step. The connections are the
 * lasting record; the port lists are derived from them, and every edit of the connections here is
 * followed by a rebuild of all the lists. Connecting and reading share one validity test, which
 * lets the rebuild look up ports by name without checking for null. Nodes get a back link to their
 * graph when they are added or read, and lose it when they are removed.
 */
#include "NodeGraph/NodeGraph.h"

#include "Base/Collections/Lists.h"
#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"

namespace Engine
{

PMR_REFLECT_ENUM(ConnectionOrder, AsConnected, LeftToRight, TopToBottom);

PMR_REFLECT(NodeConnection)
{
    PMR_FIELD(from);
    PMR_FIELD(output);
    PMR_FIELD(to);
    PMR_FIELD(input);
}

// The port lists are not stored: OnAfterDeserialize derives them from these two fields.
PMR_REFLECT(NodeGraph, SettingsAsset)
{
    PMR_FIELD(m_Nodes);
    PMR_FIELD(m_Connections);
}

namespace
{

struct EditorHooks
{
    Action<Ref<NodeGraph>> open;
};

std::string DescribeInvalid(const NodeConnection& connection, const NodeGraph& graph)
{
    return Format("'{0}' to '{1}' does not join an output and an input of the graph '{2}'", connection.output,
                  connection.input, graph.name());
}

} // namespace

Action<Ref<NodeGraph>>& NodeGraph::openInEditor()
{
    return Immortal<EditorHooks>().open;
}

// Needs no rebuild, since no stored line can name the new node yet.
void NodeGraph::Adopt(const Ref<GraphNode>& node)
{
    node->m_Graph = this;
    m_Nodes.push_back(node);
}

// The node is taken by value because a caller may pass an element of nodes(), which the removal
// below would change before the back link is cleared.
bool NodeGraph::RemoveNode(Ref<GraphNode> node)
{
    if (!Contains(m_Nodes, node))
    {
        return false;
    }
    // The lines go and the lists are rebuilt while the node is still in m_Nodes, so its own ports
    // are emptied too. After its removal the rebuild would pass it by and leave the old neighbours
    // in its lists.
    std::erase_if(m_Connections, [&](const NodeConnection& line) { return line.from == node || line.to == node; });
    Relink();
    RemoveFirst(m_Nodes, node);
    node->m_Graph = nullptr;
    return true;
}

void NodeGraph::Connect(const Ref<GraphNode>& from, std::string output, const Ref<GraphNode>& to, std::string input)
{
    const NodeConnection connection{from, std::move(output), to, std::move(input)};
    if (!IsValid(connection))
    {
        throw ArgumentError(DescribeInvalid(connection, *this));
    }
    if (!AddUnique(m_Connections, connection))
    {
        return;
    }
    // The lists must be current before the nodes are told, as a node may look at its ports or edit
    // them at once.
    Relink();
    // Hold both ends: a node told of the connection may remove nodes.
    const Ref<GraphNode> fromNode = from;
    const Ref<GraphNode> toNode = to;
    fromNode->OnCreateConnection(*fromNode->FindPort(connection.output), *toNode);
    // The port names come from the local copy, so they survive any edit made by the first node.
    // This end is told even if that node has dropped the line again.
    toNode->OnCreateConnection(*toNode->FindPort(connection.input), *fromNode);
}

void NodeGraph::DisconnectPort(const GraphNode& node, std::string_view port)
{
    // The cast only serves to build a Weak for the comparisons below; the node is not changed.
    const Weak<GraphNode> end(const_cast<GraphNode*>(&node));
    const auto isOfPort = [&](const NodeConnection& line) {
        return (line.from == end && line.output == port) || (line.to == end && line.input == port);
    };
    if (std::erase_if(m_Connections, isOfPort) > 0)
    {
        Relink();
    }
}

bool NodeGraph::Disconnect(const Ref<GraphNode>& from, std::string output, const Ref<GraphNode>& to, std::string input)
{
    const bool wasConnected = RemoveFirst(m_Connections, NodeConnection{from, std::move(output), to, std::move(input)});
    Relink();
    return wasConnected;
}

void NodeGraph::OnAfterDeserialize()
{
    // Set all back links before checking any line: FindPort turns down a node that is not linked
    // to this graph, and a line may name any node of the list.
    for (const Ref<GraphNode>& node : m_Nodes)
    {
        if (!node)
        {
            throw FormatError(Format("The graph '{0}' has an empty node", name()));
        }
        node->m_Graph = this;
    }
    for (const NodeConnection& connection : m_Connections)
    {
        if (!IsValid(connection))
        {
            throw FormatError(DescribeInvalid(connection, *this));
        }
    }
    Relink();
}

// Gives null for an empty node, a node of another graph, an unknown name or the wrong direction,
// so that IsValid needs one test per end.
NodePort* NodeGraph::FindPort(const Weak<GraphNode>& node, std::string_view name, PortDirection direction) const
{
    NodePort* port = node && node->m_Graph == this ? node->FindPort(name) : nullptr;
    return port != nullptr && port->direction() == direction ? port : nullptr;
}

bool NodeGraph::IsValid(const NodeConnection& connection) const
{
    return FindPort(connection.from, connection.output, PortDirection::Output) != nullptr &&
           FindPort(connection.to, connection.input, PortDirection::Input) != nullptr;
}

// Rebuilds from nothing: empties all ports, enters each line at both of its ends, then sorts. Each
// stored line must be valid, because the ports found by name are used unchecked.
void NodeGraph::Relink()
{
    const auto forEachPort = [&](const auto& visit) {
        for (const Ref<GraphNode>& node : m_Nodes)
        {
            std::ranges::for_each(node->ports(), visit);
        }
    };
    forEachPort([](NodePort* port) { port->m_ConnectedNodes.clear(); });
    for (const NodeConnection& line : m_Connections)
    {
        line.from->FindPort(line.output)->m_ConnectedNodes.push_back(line.to);
        line.to->FindPort(line.input)->m_ConnectedNodes.push_back(line.from);
    }
    forEachPort([&](NodePort* port) { SortConnections(*port); });
}

void NodeGraph::SortConnections(NodePort& port) const
{
    const ConnectionOrder order = connectionOrder();
    if (order == ConnectionOrder::AsConnected)
    {
        return;
    }
    const auto axis = order == ConnectionOrder::LeftToRight ? &Vector2::x : &Vector2::y;
    // The sort is stable, so nodes with equal coordinates keep the order in which they were
    // connected.
    StableSort(port.m_ConnectedNodes, [&](const Weak<GraphNode>& a, const Weak<GraphNode>& b) {
        return a->position().*axis < b->position().*axis;
    });
}

} // namespace Engine
