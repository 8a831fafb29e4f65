#pragma once

#include "Base/Reflection/Described.h"
#include "Base/Reflection/Value.h"
#include "Engine/Maths/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class GraphNode;
class NodeGraph;

enum class PortDirection
{
    Input,
    Output,
};

/// A named end of connections. It is a member of its node, declared as an `InputPort` or an `OutputPort`, and is no
/// authored field: the graph stores the connections.
class NodePort
{
public:
    NodePort(const NodePort&) = delete;
    NodePort& operator=(const NodePort&) = delete;

    GraphNode& node() const { return m_Node; }
    std::string_view name() const { return m_Name; }
    PortDirection direction() const { return m_Direction; }
    /// The kind of port, for editors. The graph does not compare kinds.
    const Type& valueType() const { return m_ValueType; }

    /// The nodes at the other ends, in the graph's `ConnectionOrder`. Editing the graph changes the list.
    const std::vector<Weak<GraphNode>>& connectedNodes() const { return m_ConnectedNodes; }

protected:
    NodePort(GraphNode& node, std::string_view name, PortDirection direction, const Type& valueType);
    ~NodePort() = default;

private:
    friend class NodeGraph;

    GraphNode& m_Node;
    std::string_view m_Name;
    PortDirection m_Direction;
    const Type& m_ValueType;
    std::vector<Weak<GraphNode>> m_ConnectedNodes;
};

/// Declare one in a node as `OutputPort<StatePort> m_States{this, "m_States"};`. The name is a literal.
template <class Kind, PortDirection Direction>
class NodePortOf final : public NodePort
{
public:
    NodePortOf(GraphNode* node, const char* name) : NodePort(*node, name, Direction, TypeOf<Kind>()) {}
};

template <class Kind>
using InputPort = NodePortOf<Kind, PortDirection::Input>;
template <class Kind>
using OutputPort = NodePortOf<Kind, PortDirection::Output>;

/// A node of a `NodeGraph`, which owns it, stores it in its document and clones it with itself. An authored field that
/// names another node is a `Weak`.
class GraphNode : public virtual Object
{
    PMR_DESCRIBED;

public:
    GraphNode();
    GraphNode(const GraphNode&) = delete;
    GraphNode& operator=(const GraphNode&) = delete;

    const std::string& name() const { return m_Name; }
    void setName(std::string name) { m_Name = std::move(name); }

    /// Unique among the nodes of the process, and never 0.
    int instanceId() const { return m_InstanceId; }

    /// Empty for a node that is in no graph, or has outlived it.
    Ref<NodeGraph> graph() const { return m_Graph.Lock(); }

    /// Where the node is drawn; y grows downwards.
    Vector2 position() const { return m_Position; }
    void setPosition(Vector2 position);

    /// In the order declared, those of base classes first.
    const std::vector<NodePort*>& ports() const { return m_Ports; }
    /// Null when there is none of that name.
    NodePort* FindPort(std::string_view name) const;

    /// The nodes that the outputs lead to: port by port, each in connection order.
    std::vector<Ref<GraphNode>> GetOutputNodes() const;

    /// The value that the node offers at one of its outputs; nothing by default.
    virtual Value GetValue(const NodePort& port);

    /// Told when a connection is made to one of its ports (not when a graph is read), with the node at the other end.
    /// It may edit the graph, its own connections included.
    virtual void OnCreateConnection(NodePort& port, GraphNode& other);

    /// Removes every connection of one of its ports; nothing when the node is in no graph.
    void ClearConnections(const NodePort& port);

private:
    friend class NodeGraph;
    friend class NodePort;

    std::string m_Name;
    Vector2 m_Position;

    int m_InstanceId;
    Weak<NodeGraph> m_Graph;
    std::vector<NodePort*> m_Ports; ///< Members of this very object.
};

} // namespace Engine
