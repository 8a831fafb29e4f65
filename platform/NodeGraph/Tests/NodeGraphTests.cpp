/*
 * Tests node graphs with small node types: the order of outputs, sorting by position, cloning,
 * reading and writing, refused connections and nodes that react to new ones. Most cases start from
 * AddFan, which adds its nodes in the order root, x, b, a, so nodes()[1] is x, nodes()[2] is b and
 * nodes()[3] is a.
 */
#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Documents/Documents.h"
#include "Engine/Scenes/Instantiate.h"
#include "NodeGraph/NodeGraph.h"
#include "TestSupport/Authoring.h"

#include <gtest/gtest.h>

namespace Engine
{

// The order of the port members matters: children stands before extras, so its nodes come first in
// GetOutputNodes. The partner is a plain authored link beside the ports, for testing that such
// links are carried over as well.
struct StepNode : GraphNode
{
    InputPort<int> parent{this, "parent"};
    OutputPort<int> children{this, "children"};
    OutputPort<int> extras{this, "extras"};
    Weak<GraphNode> partner;
};

struct VerticalGraph : NodeGraph
{
    ConnectionOrder connectionOrder() const override { return ConnectionOrder::TopToBottom; }
};

PMR_REFLECT(StepNode, GraphNode)
{
    PMR_FIELD(partner);
}

namespace
{

/// The root leads to "x" through its second port, then to "b" and "a" through its first.
Ref<StepNode> AddFan(NodeGraph& graph)
{
    const auto root = graph.AddNode<StepNode>("root");
    // The later port is connected first, so that port order and plain connection order give
    // different results.
    graph.Connect(root, "extras", graph.AddNode<StepNode>("x"), "parent");
    graph.Connect(root, "children", graph.AddNode<StepNode>("b"), "parent");
    graph.Connect(root, "children", graph.AddNode<StepNode>("a"), "parent");
    return root;
}

std::string OutputNames(const GraphNode& node)
{
    std::string names;
    for (const Ref<GraphNode>& child : node.GetOutputNodes())
    {
        names += child->name();
    }
    return names;
}

TEST(NodeGraph, OutputsComeInPortOrderThenConnectionOrderAndFollowEdits)
{
    const auto graph = CreateAsset<NodeGraph>();
    const auto root = AddFan(*graph);
    // Node b is connected to the same port a second time, which must not list it twice.
    graph->Connect(root, "children", graph->nodes()[2], "parent");
    // The port children gives b and a as connected, then extras gives x.
    EXPECT_EQ(OutputNames(*root), "bax");

    EXPECT_TRUE(graph->Disconnect(root, "extras", graph->nodes()[1], "parent"));
    // With the line to x gone and b removed together with its line, a is the only output left.
    EXPECT_TRUE(graph->RemoveNode(graph->nodes()[2]));
    EXPECT_EQ(OutputNames(*root), "a");
}

TEST(NodeGraph, ASortingGraphFollowsThePositions)
{
    const auto graph = CreateAsset<VerticalGraph>();
    const auto root = AddFan(*graph);
    // Node b now has a larger y than a, so children reads a, b. Its x of -5 would put it first if
    // the wrong axis were used. Node x stays last, because sorting happens within one port and not
    // across them.
    graph->nodes()[2]->setPosition({-5, 10});
    EXPECT_EQ(OutputNames(*root), "abx");
}

TEST(NodeGraph, ACloneLinksToItsOwnNodes)
{
    const auto graph = CreateAsset<NodeGraph>();
    const auto root = AddFan(*graph);
    root->partner = graph->nodes()[3];

    // From here on, every link must lead to the clone's node at the same index and not to the
    // original: partner to index 3, the first of children to index 2.
    const auto clone = Instantiate(graph);
    const auto clonedRoot = clone->FindNode<StepNode>();
    EXPECT_NE(clonedRoot->instanceId(), root->instanceId());
    EXPECT_TRUE(clonedRoot->graph() == clone);
    EXPECT_TRUE(clonedRoot->partner == clone->nodes()[3]);
    EXPECT_TRUE(clonedRoot->children.connectedNodes().at(0) == clone->nodes()[2]);
}

TEST(NodeGraph, IsReadFromADocumentAndWrittenBack)
{
    // The partner refers to "leaf" before that node appears in the text, so reading must resolve
    // references to later nodes.
    const auto read = Documents::ReadAsset(R"({
        "$type": "Engine.NodeGraph",
        "m_Nodes": [{"$type": "Engine.StepNode", "$id": "root", "partner": {"$ref": "leaf"}},
                    {"$type": "Engine.StepNode", "$id": "leaf", "m_Name": "a"}],
        "m_Connections": [{"from": {"$ref": "root"}, "output": "children", "to": {"$ref": "leaf"}, "input": "parent"}]
    })",
                                           "Steps.asset");

    // What was read is written and read again, so the checks below cover both directions.
    const auto graph = Documents::ReadAsset(Documents::WriteAsset(read), "Steps.asset").Cast<NodeGraph>();
    const auto root = graph->FindNode<StepNode>();
    EXPECT_EQ(OutputNames(*root), "a");
    EXPECT_TRUE(root->partner == graph->nodes().at(1));
}

TEST(NodeGraph, RefusesConnectionsThatJoinNoOutputAndInputOfItsOwn)
{
    const auto graph = CreateAsset<NodeGraph>();
    const auto root = AddFan(*graph);
    // The ends are swapped: parent is an input and children an output, so the names exist but the
    // directions are wrong.
    EXPECT_THROW(graph->Connect(root, "parent", root, "children"), ArgumentError);
    // The port name is right, but the new node belongs to no graph.
    EXPECT_THROW(graph->Connect(root, "children", New<StepNode>(), "parent"), ArgumentError);

    // Connect would refuse this line, so the field is set directly to reach the check that follows
    // reading.
    TestSupport::SetField(graph, "m_Connections", std::vector<NodeConnection>{{root, "missing", root, "parent"}});
    EXPECT_THROW(graph->OnAfterDeserialize(), FormatError);
}

} // namespace
} // namespace Engine

namespace Engine
{

/// Keeps its parent only when that is a node named "keeper", as some nodes accept only certain parents.
struct PickyNode : GraphNode
{
    InputPort<int> parent{this, "parent"};
    std::vector<std::string> heard;

    // Runs inside Connect and edits the graph from there. It clears the whole port, so turning
    // down a new parent also drops one accepted earlier.
    void OnCreateConnection(NodePort& port, GraphNode& other) override
    {
        // An entry reads as port and other node, such as "parent:keeper".
        heard.push_back(std::string(port.name()) + ":" + other.name());
        if (other.name() != "keeper")
        {
            ClearConnections(parent);
        }
    }
};

PMR_REFLECT(PickyNode, GraphNode)
{
}

TEST(NodeGraph, NodesHearOfNewConnectionsAndMayDropTheirOwn)
{
    const auto graph = New<NodeGraph>();
    const auto keeper = graph->AddNode<StepNode>("keeper");
    const auto other = graph->AddNode<StepNode>("other");
    const auto picky = graph->AddNode<PickyNode>("picky");

    graph->Connect(keeper, "children", picky, "parent");
    // The repeated connection is not announced, so heard keeps a single entry.
    graph->Connect(keeper, "children", picky, "parent");
    EXPECT_EQ(picky->heard, std::vector<std::string>{"parent:keeper"});
    ASSERT_EQ(picky->parent.connectedNodes().size(), 1u);

    // The node "other" is not the keeper, so picky clears its port. That removes the new line and
    // the keeper's line, and the lists at the far ends must empty with them.
    graph->Connect(other, "children", picky, "parent");
    EXPECT_TRUE(picky->parent.connectedNodes().empty());
    EXPECT_TRUE(keeper->children.connectedNodes().empty());
    EXPECT_TRUE(other->children.connectedNodes().empty());
}

} // namespace Engine
