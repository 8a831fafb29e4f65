#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Engine/Objects/Asset.h"
#include "NodeGraph/GraphNode.h"

namespace Engine
{

/// How a graph orders the connections of each port.
enum class ConnectionOrder
{
    AsConnected = 0,
    LeftToRight = 1, ///< By the positions of the nodes at the other ends.
    TopToBottom = 2,
};

/// One line of a graph, from an output to an input.
struct NodeConnection
{
    Weak<GraphNode> from;
    std::string output;
    Weak<GraphNode> to;
    std::string input;

    friend bool operator==(const NodeConnection&, const NodeConnection&) = default;
};

/// An asset that owns nodes and the connections between their ports. `Instantiate` gives a graph with nodes of its own.
/// Cycles are allowed: whoever walks a graph decides what they mean.
class NodeGraph : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    /// The hook through which editor tools open a graph; empty until they install it.
    static Action<Ref<NodeGraph>>& openInEditor();

    const std::vector<Ref<GraphNode>>& nodes() const { return m_Nodes; }

    /// The first node that is a `T`, or empty.
    template <class T>
    Ref<T> FindNode() const
    {
        for (const Ref<GraphNode>& node : m_Nodes)
        {
            if (const Ref<T> match = node.As<T>())
            {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    Ref<T> AddNode(std::string name = {})
    {
        Ref<T> node = New<T>();
        node->setName(std::move(name));
        Adopt(node);
        return node;
    }

    /// Removes the node with its connections; false when it is not of this graph.
    bool RemoveNode(Ref<GraphNode> node);

    /// Connecting twice changes nothing. A new connection is told to the nodes at both ends, output first. Raises
    /// `ArgumentError` unless these are an output and an input of this graph.
    void Connect(const Ref<GraphNode>& from, std::string output, const Ref<GraphNode>& to, std::string input);
    /// Removes every connection of one port of a node.
    void DisconnectPort(const GraphNode& node, std::string_view port);

    /// False when there is no such connection.
    bool Disconnect(const Ref<GraphNode>& from, std::string output, const Ref<GraphNode>& to, std::string input);

    virtual ConnectionOrder connectionOrder() const { return ConnectionOrder::AsConnected; }

    /// Raises `FormatError` for an empty node and for a connection that names no port of this graph. A subclass with a
    /// hook of its own must call this one.
    void OnAfterDeserialize();

private:
    friend class GraphNode;

    void Adopt(const Ref<GraphNode>& node);
    NodePort* FindPort(const Weak<GraphNode>& node, std::string_view name, PortDirection direction) const;
    bool IsValid(const NodeConnection& connection) const;
    /// Fills every port's list from the stored connections.
    void Relink();
    void SortConnections(NodePort& port) const;

    std::vector<Ref<GraphNode>> m_Nodes;
    std::vector<NodeConnection> m_Connections;
};

} // namespace Engine
